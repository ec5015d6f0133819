#include "meetingviews/MeetingSpeakerFaces.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using MeetingSpeakerFaces::Face;
using MeetingSpeakerFaces::Speaker;

struct InitialsCase {
    const char* name;
    const char* speaker;
    const char* initials;
};

class SpeakerInitials : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(SpeakerInitials, MeetingSpeakerFaces_Initials_FollowTheNaming)
{
    EXPECT_EQ(MeetingSpeakerFaces::initials(QString::fromUtf8(GetParam().speaker)),
              QString::fromUtf8(GetParam().initials));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpeakerInitials,
    ::testing::Values(InitialsCase{"twoWords", "Blue Team", "BT"}, InitialsCase{"lowerCase", "sales", "S"},
                      InitialsCase{"accentedFirstLetter", "équipe nord sud", "ÉN"},
                      InitialsCase{"lettersAfterDots", "Q. A. Lead", "QA"},
                      InitialsCase{"numberAndLetter", "Team 3M", "TM"}, InitialsCase{"you", "You", "Y"},
                      InitialsCase{"others", "Others", "O"}, InitialsCase{"numberedSpeaker", "Speaker 3", "3"},
                      InitialsCase{"longNumberCut", "Speaker 123", "12"}, InitialsCase{"onlyDigits", "42", "·"},
                      InitialsCase{"empty", "", "·"}, InitialsCase{"blanks", "   ", "·"},
                      InitialsCase{"tabsAndNewlines", "\tAna\n  Ruiz ", "AR"}),
    [](const ::testing::TestParamInfo<InitialsCase>& info) { return std::string(info.param.name); });

TEST(MeetingSpeakerFaces, MeetingSpeakerFaces_Faces_KeepTheFourWhoSpokeMost)
{
    // Given six speakers in ascending id order, two of them with equal talk time
    const std::vector<Speaker> speakers{
        {1, u"Ana"_s, 30, Qt::red},   {2, u"Bo"_s, 300, Qt::green}, {3, u"Cy"_s, 120, Qt::blue},
        {4, u"Di"_s, 120, Qt::cyan},  {5, u"Ed"_s, 10, Qt::gray},   {6, u"Flo"_s, 200, Qt::yellow},
    };
    // When the faces are made
    const std::vector<Face> faces = MeetingSpeakerFaces::faces(speakers);
    // Then the four with most talk time come first, equal ones in id order
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(faces[0], (Face{2, u"B"_s, Qt::green}));
    EXPECT_EQ(faces[1].id, 6);
    EXPECT_EQ(faces[2].id, 3);
    EXPECT_EQ(faces[3].id, 4);
    EXPECT_TRUE(MeetingSpeakerFaces::faces({}).empty());
}

TEST(MeetingSpeakerFaces, MeetingSpeakerFaces_Cache_RebuildsOnlyWhenTheMeetingChanged)
{
    // Given a cache and a speaker list that counts how often it is asked for
    MeetingSpeakerFaces::Cache cache;
    const QUuid meeting = QUuid::createUuid();
    const QDateTime first(QDate(2026, 3, 5), QTime(10, 0));
    int built = 0;
    const auto speakers = [&built] {
        ++built;
        return std::vector<Speaker>{{1, u"Ana Ruiz"_s, 10, Qt::red}};
    };
    // When the same meeting is shown twice, then after a change
    cache.faces(meeting, first, speakers);
    const auto again = cache.faces(meeting, first, speakers);
    cache.faces(meeting, first.addSecs(1), speakers);
    // Then the speakers were read once per version of the meeting
    EXPECT_EQ(built, 2);
    EXPECT_EQ(again.front().initials, u"AR"_s);
}

} // namespace
} // namespace tessaro
