#include "store/StoredValue.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct UuidTextCase {
    const char* name;
    std::string_view text;
    QUuid expected;
};

const QUuid kID = QUuid::fromString(u"{6F1C2B3A-9D4E-4F50-8A61-72B3C4D5E6F7}"_s);

class UuidFromTextTest : public ::testing::TestWithParam<UuidTextCase> {};

TEST_P(UuidFromTextTest, ReadsWhatQUuidReads)
{
    const UuidTextCase& c = GetParam();
    EXPECT_EQ(uuidFromText(c.text), c.expected);
    // The fast path agrees with QUuid's own parser on every input.
    EXPECT_EQ(uuidFromText(c.text), QUuid::fromString(QLatin1StringView(c.text.data(), qsizetype(c.text.size()))));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UuidFromTextTest,
    ::testing::Values(UuidTextCase{"canonical", "6F1C2B3A-9D4E-4F50-8A61-72B3C4D5E6F7", kID},
                      UuidTextCase{"lowerCase", "6f1c2b3a-9d4e-4f50-8a61-72b3c4d5e6f7", kID},
                      UuidTextCase{"braces", "{6F1C2B3A-9D4E-4F50-8A61-72B3C4D5E6F7}", kID},
                      UuidTextCase{"notHex", "6F1C2B3A-9D4E-4F50-8A61-72B3C4D5E6FZ", QUuid()},
                      UuidTextCase{"hyphenMoved", "6F1C2B3A9-D4E-4F50-8A61-72B3C4D5E6F7", QUuid()},
                      UuidTextCase{"empty", "", QUuid()},
                      UuidTextCase{"short", "6F1C2B3A-9D4E", QUuid()}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
