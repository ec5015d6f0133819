#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

struct StoreMessageCase {
    std::string name;
    StoreError::Code code;
    QString message;
};

class StoreError_Message : public ::testing::TestWithParam<StoreMessageCase> {};

TEST_P(StoreError_Message, IsTheUserFacingTextWithTheProductName)
{
    const StoreError error{GetParam().code, {}};

    EXPECT_EQ(error.message(), GetParam().message);
    EXPECT_FALSE(error.message().contains(u"Tessaro"_s)) << "the code name never reaches the user";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreError_Message,
    ::testing::Values(
        StoreMessageCase{"open_failed", StoreError::Code::openFailed, u"The meeting library couldn't be opened."_s},
        StoreMessageCase{"newer_schema", StoreError::Code::newerSchema,
                         u"The meeting library was saved by a newer version of Velmora. Update Velmora to open it."_s},
        StoreMessageCase{"read_only", StoreError::Code::readOnly, u"The meeting library is open for reading only."_s},
        StoreMessageCase{"fetch_failed", StoreError::Code::fetchFailed, u"The meetings couldn't be read."_s},
        StoreMessageCase{"save_failed", StoreError::Code::saveFailed, u"The changes couldn't be saved."_s},
        StoreMessageCase{"file_store_failed", StoreError::Code::fileStoreFailed,
                         u"The meeting's files couldn't be changed."_s},
        StoreMessageCase{"damaged", StoreError::Code::damaged, u"The meeting library is damaged and can't be read."_s},
        StoreMessageCase{"not_writable", StoreError::Code::notWritable,
                         u"The folder of the meeting library can't be written to."_s}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessaro
