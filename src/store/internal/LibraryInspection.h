#pragma once

#include "store/StoreError.h"

#include <QString>

#include <expected>

namespace tessaro {

/// What a look at the library file before the session's first write found.
struct LibraryInspection {
    /// The integrity check's findings when the file reads but is damaged; empty when it is sound or new.
    QString damage;
};

/// Looks at the library at `path` without writing to it. Its folder and files must be writable;
/// an existing file must read as a database of a schema this build knows, and `PRAGMA quick_check`
/// must pass. A file that cannot be read is an error (`damaged`, `notWritable`, `newerSchema`); one
/// that reads but fails the check comes back with the findings. A missing or empty file is a new
/// library.
std::expected<LibraryInspection, StoreError> inspectLibrary(const QString& path);

} // namespace tessaro
