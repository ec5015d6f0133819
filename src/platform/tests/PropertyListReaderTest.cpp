#include "platform/internal/PropertyListReader.h"

#include <QDateTime>
#include <QVariantList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tessaro::readPropertyListDictionary;

namespace {

QByteArray plist(const char* body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">")
        + body + "</plist>";
}

TEST(PropertyListReader, PropertyListReader_Values_KeepTheirTypes)
{
    // Given a dictionary with one value of each kind
    const auto values = readPropertyListDictionary(plist(R"(<dict>
        <key>yes</key><true/>
        <key>no</key><false/>
        <key>count</key><integer> -42 </integer>
        <key>huge</key><integer>18446744073709551615</integer>
        <key>ratio</key><real>7.9</real>
        <key>name</key><string> Acme &amp; Co </string>
        <key>when</key><date>2024-05-01T09:30:00Z</date>
        <key>blob</key><data>
            AQID
        </data>
        <key>list</key><array><string>a</string><integer>1</integer></array>
        <key>nested</key><dict><key>inner</key><true/></dict>
    </dict>)"));

    // Then every value has the type of its element
    ASSERT_TRUE(values.has_value()) << values.error().detail.toStdString();
    EXPECT_EQ(values->value(u"yes"_s), QVariant(true));
    EXPECT_EQ(values->value(u"no"_s), QVariant(false));
    EXPECT_EQ(values->value(u"count"_s).typeId(), QMetaType::LongLong);
    EXPECT_EQ(values->value(u"count"_s).toLongLong(), -42);
    EXPECT_EQ(values->value(u"huge"_s).typeId(), QMetaType::ULongLong);
    EXPECT_EQ(values->value(u"ratio"_s).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(values->value(u"ratio"_s).toDouble(), 7.9);
    EXPECT_EQ(values->value(u"name"_s), QVariant(u" Acme & Co "_s));
    EXPECT_EQ(values->value(u"when"_s).toDateTime(), QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC));
    EXPECT_EQ(values->value(u"blob"_s), QVariant(QByteArray("\x01\x02\x03")));
    EXPECT_EQ(values->value(u"list"_s), QVariant(QVariantList{u"a"_s, qint64(1)}));
    EXPECT_EQ(values->value(u"nested"_s).toMap().value(u"inner"_s), QVariant(true));
}

TEST(PropertyListReader, PropertyListReader_EmptyDictionary_IsValid)
{
    const auto values = readPropertyListDictionary(plist("<dict/>"));

    ASSERT_TRUE(values.has_value());
    EXPECT_TRUE(values->isEmpty());
}

struct InvalidCase {
    const char* name;
    QByteArray document;
};

class PropertyListReaderInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(PropertyListReaderInvalidTest, PropertyListReader_Invalid_IsAnError)
{
    EXPECT_FALSE(readPropertyListDictionary(GetParam().document).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PropertyListReaderInvalidTest,
    ::testing::Values(InvalidCase{"BadDate", plist("<dict><key>d</key><date>yesterday</date></dict>")},
                      InvalidCase{"BadData", plist("<dict><key>d</key><data>*not base64*</data></dict>")},
                      InvalidCase{"BadReal", plist("<dict><key>r</key><real>seven</real></dict>")},
                      InvalidCase{"TextInsideTrue", plist("<dict><key>b</key><true>no</true></dict>")},
                      InvalidCase{"ElementInsideString", plist("<dict><key>s</key><string><b/></string></dict>")},
                      InvalidCase{"ValueWithoutKey", plist("<dict><true/></dict>")},
                      InvalidCase{"TopLevelString", plist("<string>x</string>")},
                      InvalidCase{"TruncatedDocument", QByteArray("<plist version=\"1.0\"><dict><key>a</key>")},
                      InvalidCase{"TooDeep", plist(QByteArray("<dict><key>a</key>"
                                                              + QByteArray("<array>").repeated(80)
                                                              + QByteArray("</array>").repeated(80)
                                                              + "</dict>").constData())}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
