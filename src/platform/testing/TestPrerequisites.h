#pragma once

#include <gtest/gtest.h>

namespace tessaro::testing {

/// Whether a test that misses something it needs from the machine (a sound server, espeak-ng,
/// flite, root) must fail rather than skip: true when TESSARO_REQUIRE_TEST_TOOLS (set by .ci/run)
/// or CI (set by continuous integration services) holds anything but "", "0" or "false".
/// Read at each call, so that a test of the switch may change it.
bool missingPrerequisiteFails();

} // namespace tessaro::testing

/// Ends the current test (or the SetUp it is called from) because the machine misses something
/// the test needs: a skip on a developer machine, a failure in continuous integration, so that
/// a machine without the tool never passes there by accident. `reason` is a streamable value.
#define TESSARO_MISSING_PREREQUISITE(reason)                                                                   \
    do {                                                                                                       \
        if (::tessaro::testing::missingPrerequisiteFails())                                                   \
            GTEST_FAIL() << "required by TESSARO_REQUIRE_TEST_TOOLS or CI, but missing: " << reason;           \
        else                                                                                                   \
            GTEST_SKIP() << reason;                                                                            \
    } while (false)
