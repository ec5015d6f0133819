#include "calendar/internal/MeetingLinkDetector.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct LinkCase {
    const char* name;
    QString url;
    QString location;
    QString description;
    std::optional<MeetingPlatform> expected;
};

TEST(MeetingLinkDetector, FindsTheFirstKnownHostInFieldOrder)
{
    const LinkCase cases[] = {
        {"meet in the url", u"https://meet.google.com/abc-defg-hij"_s, {}, {}, MeetingPlatform::googleMeet},
        {"zoom company subdomain in the location", {}, u"https://acme.zoom.us/j/123?pwd=x"_s, {},
         MeetingPlatform::zoom},
        {"teams in the description among text", {}, {},
         u"Join: https://teams.microsoft.com/l/meetup-join/19%3a and dial in"_s, MeetingPlatform::teams},
        {"teams for personal accounts", {}, {}, u"https://teams.live.com/meet/123"_s, MeetingPlatform::teams},
        {"link without a scheme", {}, u"Room 4 / meet.google.com/abc-defg-hij"_s, {}, MeetingPlatform::googleMeet},
        {"url wins over location", u"https://zoom.us/j/1"_s, u"https://meet.google.com/x"_s, {},
         MeetingPlatform::zoom},
        {"location wins over description", {}, u"https://teams.microsoft.com/l/x"_s, u"https://zoom.us/j/1"_s,
         MeetingPlatform::teams},
        {"unknown url falls through to the location", u"https://example.com/agenda"_s, u"https://zoom.us/j/2"_s, {},
         MeetingPlatform::zoom},
        {"host that only ends like zoom", {}, u"https://notzoom.us/j/1"_s, {}, std::nullopt},
        {"zoom as a subdomain of another host", {}, u"https://zoom.us.example.com/j/1"_s, {}, std::nullopt},
        {"plain room name", {}, u"Room 4, second floor"_s, u"Bring the numbers."_s, std::nullopt},
        {"no fields", {}, {}, {}, std::nullopt},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(detectMeetingPlatform(c.url, c.location, c.description), c.expected) << c.name;
}

} // namespace
} // namespace tessaro
