#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace tessaro::testing {

/// Whether `actual` equals the golden file "data/golden/<name>" of the AI tests, byte for byte.
/// On a difference the failure shows `diff -u` of the golden file and the actual text. With
/// TESSARO_UPDATE_GOLDEN=1 in the environment the file is written instead, for review in git.
::testing::AssertionResult matchesGoldenFile(const QString& name, const QString& actual);

/// The same comparison (and update) with the golden file at `path`.
::testing::AssertionResult matchesGoldenFileAt(const QString& path, const QString& actual);

} // namespace tessaro::testing
