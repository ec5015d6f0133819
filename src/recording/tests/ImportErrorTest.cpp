#include "recording/ImportError.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct ImportMessageCase {
    std::string name;
    ImportError::Code code;
    QString message;
};

class ImportError_Message : public ::testing::TestWithParam<ImportMessageCase> {};

TEST_P(ImportError_Message, IsTheUserFacingTextWithTheProductName)
{
    const ImportError error{GetParam().code, u"a detail for developers"_s};

    EXPECT_EQ(error.message(), GetParam().message);
    EXPECT_FALSE(error.message().contains(u"Tessaro"_s)) << "the code name never reaches the user";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportError_Message,
    ::testing::Values(
        ImportMessageCase{"unreadable", ImportError::Code::unreadable,
                          u"This file has no audio Velmora can read. Try an M4A, MP3, WAV, Opus (WhatsApp) or a video "
                          u"file."_s},
        ImportMessageCase{"empty", ImportError::Code::empty,
                          u"This file has no audio, or it is too short to transcribe."_s},
        ImportMessageCase{"no_access", ImportError::Code::noAccess,
                          u"Velmora could not open this file. Check that it exists and that you can read it, then try "
                          u"again."_s},
        ImportMessageCase{"storage_failed", ImportError::Code::storageFailed,
                          u"Velmora could not save the imported audio."_s},
        ImportMessageCase{"cancelled", ImportError::Code::cancelled, u"The import was cancelled."_s}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
