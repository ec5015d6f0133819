#include "platform/MailLink.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct AddressCase {
    const char* name;
    QString address;
    bool valid;
};

class MailLinkAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(MailLinkAddressTest, MailLink_IsValidMailAddress_RefusesWhatALinkCouldMisread)
{
    // Given
    const AddressCase& c = GetParam();

    // When / Then
    EXPECT_EQ(isValidMailAddress(c.address), c.valid) << c.address.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, MailLinkAddressTest,
    ::testing::Values(AddressCase{"Plain", u"ana@example.com"_s, true},
                      AddressCase{"PlusAndDots", u"ana.lopez+team@mail.example.org"_s, true},
                      AddressCase{"HyphenatedDomain", u"b@my-company.co.uk"_s, true},
                      AddressCase{"NoAt", u"ana.example.com"_s, false},
                      AddressCase{"NoDomainDot", u"ana@localhost"_s, false},
                      AddressCase{"DisplayName", u"Ana <ana@example.com>"_s, false},
                      AddressCase{"QueryInjection", u"ana@example.com?cc=eve@evil.com"_s, false},
                      AddressCase{"AmpersandInjection", u"ana@example.com&bcc=eve@evil.com"_s, false},
                      AddressCase{"HeaderLineBreak", u"ana@example.com\r\nBcc: eve@evil.com"_s, false},
                      AddressCase{"PercentEscape", u"ana%40evil.com@example.com"_s, false},
                      AddressCase{"CommaList", u"ana@example.com,eve@evil.com"_s, false},
                      AddressCase{"Space", u"ana lopez@example.com"_s, false},
                      AddressCase{"TwoAts", u"ana@eve@example.com"_s, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MailLinkTest, MailLink_Url_HasOnlyRecipientsSubjectAndBody)
{
    // Given: a subject and body that try to add headers of their own
    const QString subject = u"Recorded & noted?cc=eve@evil.com"_s;
    const QString body = u"Line one\nbcc=eve@evil.com&to=eve@evil.com\n100% ñandú"_s;

    // When
    const QUrl url = mailtoUrl({u"ana@example.com"_s, u"bo@example.org"_s}, subject, body);

    // Then
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), u"mailto"_s);
    EXPECT_EQ(url.path(), u"ana@example.com,bo@example.org"_s);
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, u"subject"_s);
    EXPECT_EQ(items[0].second, subject);
    EXPECT_EQ(items[1].first, u"body"_s);
    EXPECT_EQ(items[1].second, u"Line one\r\nbcc=eve@evil.com&to=eve@evil.com\r\n100% ñandú"_s);
}

TEST(MailLinkTest, MailLink_Url_LeavesInvalidRecipientsOut)
{
    // Given
    const QStringList recipients{u"ana@example.com"_s, u"eve@evil.com?bcc=x@y.z"_s, u"Bo <bo@example.org>"_s};

    // When
    const QUrl url = mailtoUrl(recipients, u"Subject"_s, u"Body"_s);

    // Then
    EXPECT_EQ(url.path(), u"ana@example.com"_s);
    EXPECT_EQ(QUrlQuery(url).queryItems().size(), 2);
}

TEST(MailLinkTest, MailLink_Url_WithoutRecipientsStillCarriesTheNotice)
{
    // Given / When
    const QUrl url = mailtoUrl({}, u"Subject"_s, u"Notice"_s);

    // Then
    EXPECT_EQ(url.toEncoded(), QByteArray("mailto:?subject=Subject&body=Notice"));
}

} // namespace
} // namespace tessaro
