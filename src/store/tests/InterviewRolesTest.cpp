#include "store/InterviewRoles.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using InterviewRoles::Exchange;
using InterviewRoles::Input;
using InterviewRoles::SpeakerKey;

constexpr auto interviewer = InterviewRole::interviewer;
constexpr auto interviewee = InterviewRole::interviewee;

Input line(const QString& text, double start, Speaker speaker, qint64 index = 0,
           std::optional<InterviewRole> manual = std::nullopt)
{
    return Input{QUuid::createUuid(), text, start, speaker, index, manual};
}

Input indexed(qint64 index, const QString& text, double start = 0)
{
    return line(text, start, Speaker::unknown, index);
}

std::shared_ptr<Meeting> rolesMeeting()
{
    return std::make_shared<Meeting>(QUuid::createUuid(), u"Interview"_s, QDateTime::currentDateTimeUtc(),
                                     std::nullopt, MeetingMode::inPerson, MeetingStatus::ready, std::nullopt,
                                     std::nullopt, std::nullopt, false);
}

std::shared_ptr<TranscriptSegment> addSegment(Meeting& meeting, const QString& text, double start, qint64 index,
                                              Speaker speaker = Speaker::unknown)
{
    auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, start + 1, speaker, index,
                                                       false);
    meeting.segmentsStorage.append(segment);
    return segment;
}

// The stored form of a key, both ways.

struct KeyText {
    const char* name;
    QString stored;
    std::optional<SpeakerKey> key;
};

class InterviewRoles_SpeakerKey : public testing::TestWithParam<KeyText> {};

TEST_P(InterviewRoles_SpeakerKey, ReadsTheStoredText)
{
    // Given
    const KeyText& row = GetParam();

    // When
    const auto key = InterviewRoles::speakerKey(row.stored);

    // Then
    EXPECT_EQ(key, row.key);
    if (key) {
        EXPECT_EQ(InterviewRoles::speakerKey(key->storageValue()), key);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterviewRoles_SpeakerKey,
    testing::Values(KeyText{"me", u"me"_s, SpeakerKey::me()}, KeyText{"remote", u"remote"_s, SpeakerKey::remote()},
                    KeyText{"turns", u"turns"_s, SpeakerKey::turns()},
                    KeyText{"speaker2", u"speaker:2"_s, SpeakerKey::speaker(2)},
                    KeyText{"speakerPlusSign", u"speaker:+7"_s, SpeakerKey::speaker(7)},
                    KeyText{"speakerLeadingZeros", u"speaker:003"_s, SpeakerKey::speaker(3)},
                    KeyText{"empty", u""_s, std::nullopt}, KeyText{"prefixOnly", u"speaker:"_s, std::nullopt},
                    KeyText{"speakerZero", u"speaker:0"_s, std::nullopt},
                    KeyText{"speakerNegative", u"speaker:-2"_s, std::nullopt},
                    KeyText{"speakerLetters", u"speaker:two"_s, std::nullopt},
                    KeyText{"speakerSpace", u"speaker: 2"_s, std::nullopt},
                    KeyText{"speakerSignOnly", u"speaker:+"_s, std::nullopt},
                    KeyText{"speakerOverflow", u"speaker:99999999999999999999"_s, std::nullopt},
                    KeyText{"speakerArabicDigits", u"speaker:\u0662"_s, std::nullopt},
                    KeyText{"capitalised", u"Me"_s, std::nullopt}, KeyText{"padded", u" turns"_s, std::nullopt}),
    [](const testing::TestParamInfo<KeyText>& info) { return info.param.name; });

TEST(InterviewRoles_SpeakerKey, StorageValuesAreTheDefinedTexts)
{
    EXPECT_EQ(SpeakerKey::me().storageValue(), u"me"_s);
    EXPECT_EQ(SpeakerKey::remote().storageValue(), u"remote"_s);
    EXPECT_EQ(SpeakerKey::turns().storageValue(), u"turns"_s);
    EXPECT_EQ(SpeakerKey::speaker(12).storageValue(), u"speaker:12"_s);
}

// The question test.

struct QuestionText {
    const char* name;
    QString text;
    bool question;
};

class InterviewRoles_IsQuestion : public testing::TestWithParam<QuestionText> {};

TEST_P(InterviewRoles_IsQuestion, LooksOnlyAtQuestionMarks)
{
    EXPECT_EQ(InterviewRoles::isQuestion(GetParam().text), GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterviewRoles_IsQuestion,
    testing::Values(QuestionText{"plain", u"Why?"_s, true}, QuestionText{"fullWidth", u"なぜ\uFF1F"_s, true},
                    QuestionText{"inverted", u"\u00BFPor qu\u00E9"_s, true},
                    QuestionText{"arabic", u"\u0644\u0645\u0627\u0630\u0627\u061F"_s, true},
                    QuestionText{"inTheMiddle", u"You said what? Then left."_s, true},
                    QuestionText{"wordingOnly", u"Why did you leave"_s, false}, QuestionText{"empty", u""_s, false}),
    [](const testing::TestParamInfo<QuestionText>& info) { return info.param.name; });

// Who the interviewer is, detected.

TEST(InterviewRoles_Detect, FewerThanTwoKeysGiveTurns)
{
    EXPECT_EQ(InterviewRoles::detectInterviewer({}), SpeakerKey::turns());
    EXPECT_EQ(InterviewRoles::detectInterviewer({indexed(1, u"Why?"_s), indexed(1, u"Because."_s)}),
              SpeakerKey::turns());
    EXPECT_EQ(InterviewRoles::detectInterviewer({line(u"Why?"_s, 0, Speaker::unknown)}), SpeakerKey::turns());
}

TEST(InterviewRoles_Detect, TheSpeakerWithMostQuestionsWins)
{
    // Given speaker 2 speaks first but speaker 1 asks three questions to their one
    const std::vector<Input> lines{indexed(2, u"Hello?"_s),   indexed(1, u"One?"_s), indexed(1, u"Two?"_s),
                                   indexed(2, u"Answer."_s), indexed(1, u"Three?"_s)};

    // When / Then
    EXPECT_EQ(InterviewRoles::detectInterviewer(lines), SpeakerKey::speaker(1));
}

TEST(InterviewRoles_Detect, TiesGoToTheMicrophoneThenToWhoeverSpokeFirst)
{
    // Two questions each, the microphone heard second
    EXPECT_EQ(InterviewRoles::detectInterviewer({indexed(3, u"A?"_s), line(u"B?"_s, 1, Speaker::me),
                                                 indexed(3, u"C?"_s), line(u"D?"_s, 2, Speaker::me)}),
              SpeakerKey::me());
    // Two questions each, no microphone: the first speaker heard
    EXPECT_EQ(InterviewRoles::detectInterviewer(
                  {indexed(3, u"A?"_s), indexed(1, u"B?"_s), indexed(1, u"C?"_s), indexed(3, u"D?"_s)}),
              SpeakerKey::speaker(3));
    // No question at all, the microphone among the keys
    EXPECT_EQ(InterviewRoles::detectInterviewer({line(u"Hi."_s, 0, Speaker::remote), line(u"Hey."_s, 1, Speaker::me)}),
              SpeakerKey::me());
    // No question at all, no microphone
    EXPECT_EQ(InterviewRoles::detectInterviewer({indexed(2, u"Hi."_s), indexed(1, u"Hey."_s)}),
              SpeakerKey::speaker(2));
}

TEST(InterviewRoles_Detect, TheSpeakerIndexTakesPrecedenceOverTheTrack)
{
    // Given a diarized line on the microphone track counts for its speaker, not for "me"
    const std::vector<Input> lines{line(u"Why?"_s, 0, Speaker::me, 2), line(u"Hm."_s, 1, Speaker::remote)};

    // When / Then
    EXPECT_EQ(InterviewRoles::candidateKeys(lines), (std::vector{SpeakerKey::speaker(2), SpeakerKey::remote()}));
    EXPECT_EQ(InterviewRoles::detectInterviewer(lines), SpeakerKey::speaker(2));
}

// The role of each line.

struct RolesCase {
    const char* name;
    std::vector<Input> lines;
    std::optional<SpeakerKey> key;
    std::vector<InterviewRole> expected;
};

class InterviewRoles_Roles : public testing::TestWithParam<RolesCase> {};

TEST_P(InterviewRoles_Roles, AssignsEachLine)
{
    const RolesCase& row = GetParam();
    EXPECT_EQ(InterviewRoles::roles(row.lines, row.key), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterviewRoles_Roles,
    testing::Values(
        RolesCase{"oneSpeakerIsByTurns",
                  {indexed(1, u"Why?"_s), indexed(1, u"Because."_s), indexed(1, u"And then\uFF1F"_s)},
                  std::nullopt,
                  {interviewer, interviewee, interviewer}},
        RolesCase{"noKeysAreByTurns",
                  {line(u"\u00BFQu\u00E9"_s, 0, Speaker::unknown), line(u"Nada."_s, 1, Speaker::unknown)},
                  std::nullopt,
                  {interviewer, interviewee}},
        RolesCase{"automaticPicksTheAsker",
                  {indexed(1, u"Why?"_s), indexed(2, u"Because? Yes."_s), indexed(1, u"Then?"_s),
                   indexed(2, u"Done."_s)},
                  std::nullopt,
                  {interviewer, interviewee, interviewer, interviewee}},
        RolesCase{"chosenSpeakerEvenWithoutQuestions",
                  {indexed(1, u"Why?"_s), indexed(2, u"Statement."_s)},
                  SpeakerKey::speaker(2),
                  {interviewee, interviewer}},
        RolesCase{"speakerIndexDecidesOverTheMicrophone",
                  {line(u"Hi"_s, 0, Speaker::me, 2), line(u"Question?"_s, 1, Speaker::me), indexed(1, u"Yes"_s)},
                  SpeakerKey::me(),
                  {interviewee, interviewer, interviewee}},
        RolesCase{"remoteKey",
                  {line(u"Tell me."_s, 0, Speaker::remote), line(u"Sure?"_s, 1, Speaker::me)},
                  SpeakerKey::remote(),
                  {interviewer, interviewee}},
        RolesCase{"lineWithoutKeyFallsBackToTheQuestionTest",
                  {indexed(1, u"Go on."_s), indexed(2, u"OK."_s), line(u"Who?"_s, 2, Speaker::unknown),
                   line(u"Me."_s, 3, Speaker::unknown)},
                  SpeakerKey::speaker(1),
                  {interviewer, interviewee, interviewer, interviewee}},
        RolesCase{"manualRoleWinsInKeyMode",
                  {indexed(1, u"Why?"_s, 0), line(u"Because."_s, 1, Speaker::unknown, 2, interviewer),
                   line(u"Again?"_s, 2, Speaker::unknown, 1, interviewee)},
                  SpeakerKey::speaker(1),
                  {interviewer, interviewer, interviewee}},
        RolesCase{"manualRoleWinsInTurnsMode",
                  {line(u"Why?"_s, 0, Speaker::unknown, 0, interviewee), indexed(1, u"Because."_s)},
                  SpeakerKey::turns(),
                  {interviewee, interviewee}},
        RolesCase{"absentSpeakerGivesTurns",
                  {indexed(1, u"Statement."_s), indexed(2, u"Question?"_s)},
                  SpeakerKey::speaker(3),
                  {interviewee, interviewer}},
        RolesCase{"noLines", {}, std::nullopt, {}}),
    [](const testing::TestParamInfo<RolesCase>& info) { return info.param.name; });

// Questions paired with answers.

TEST(InterviewRoles_Exchanges, MergesConsecutiveLinesAndOpensANewExchangeAfterAnAnswer)
{
    // Given two questions, two answers, then one more question
    const std::vector<Input> lines{indexed(1, u" First? "_s, 1), indexed(1, u"Second?\n"_s, 2),
                                   indexed(2, u"Answer one."_s, 3), indexed(2, u"Answer two."_s, 4),
                                   indexed(1, u"Third?"_s, 5)};
    const std::vector roles{interviewer, interviewer, interviewee, interviewee, interviewer};

    // When
    const auto result = InterviewRoles::exchanges(lines, roles);

    // Then
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], (Exchange{lines[0].id, u"First? Second?"_s, 1.0, u"Answer one. Answer two."_s, 3.0}));
    EXPECT_EQ(result[1], (Exchange{lines[4].id, u"Third?"_s, 5.0, u""_s, std::nullopt}));
}

TEST(InterviewRoles_Exchanges, AnOpeningAnswerHasNoQuestion)
{
    // Given
    const std::vector<Input> lines{indexed(2, u"I started here."_s, 7), indexed(1, u"Why?"_s, 9),
                                   indexed(2, u"Because."_s, 11)};

    // When
    const auto result = InterviewRoles::exchanges(lines, {interviewee, interviewer, interviewee});

    // Then
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], (Exchange{lines[0].id, u""_s, std::nullopt, u"I started here."_s, 7.0}));
    EXPECT_EQ(result[1], (Exchange{lines[1].id, u"Why?"_s, 9.0, u"Because."_s, 11.0}));
}

TEST(InterviewRoles_Exchanges, BlankLinesNeitherOpenNorSplit)
{
    // Given blank lines between a question and its answers, and a blank interviewer line after an answer
    const std::vector<Input> lines{indexed(1, u"  \n"_s, 0), indexed(1, u"Why?"_s, 1), indexed(1, u" "_s, 2),
                                   indexed(2, u"One."_s, 3), indexed(1, u"\n\t"_s, 4), indexed(2, u"Two."_s, 5)};

    // When
    const auto result = InterviewRoles::exchanges(lines, {interviewer, interviewer, interviewer, interviewee,
                                                          interviewer, interviewee});

    // Then
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0], (Exchange{lines[1].id, u"Why?"_s, 1.0, u"One. Two."_s, 3.0}));
    EXPECT_TRUE(InterviewRoles::exchanges({indexed(1, u"  "_s)}, {interviewer}).empty());
}

// Read from and written to a meeting.

TEST(InterviewRoles_Meeting, InputsAreByStartTimeKeepingTheStoreOrderOnTies)
{
    // Given
    auto meeting = rolesMeeting();
    auto late = addSegment(*meeting, u"Late"_s, 9, 1);
    auto tieA = addSegment(*meeting, u"Tie A"_s, 2, 2, Speaker::me);
    auto tieB = addSegment(*meeting, u"Tie B"_s, 2, 1);
    auto blank = addSegment(*meeting, u" "_s, 0, 1);
    tieB->interviewRoleRaw = u"interviewee"_s;
    late->interviewRoleRaw = u"moderator"_s;

    // When
    const auto lines = InterviewRoles::inputs(*meeting);

    // Then
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].id, blank->id);
    EXPECT_EQ(lines[1], (Input{tieA->id, u"Tie A"_s, 2, Speaker::me, 2, std::nullopt}));
    EXPECT_EQ(lines[2].id, tieB->id);
    EXPECT_EQ(lines[2].manual, interviewee);
    EXPECT_EQ(lines[3].id, late->id);
    EXPECT_EQ(lines[3].manual, std::nullopt);
}

TEST(InterviewRoles_Meeting, ExchangesAndRolesFollowTheStoredKey)
{
    // Given speaker 1 asks, speaker 2 answers
    auto meeting = rolesMeeting();
    auto question = addSegment(*meeting, u"Why?"_s, 0, 1);
    auto answer = addSegment(*meeting, u"Because."_s, 1, 2);

    // When automatic
    const auto automatic = InterviewRoles::exchanges(*meeting);
    // When speaker 2 is chosen
    meeting->interviewerKey = u"speaker:2"_s;
    const auto chosen = InterviewRoles::exchanges(*meeting);
    const auto roles = InterviewRoles::rolesBySegment(*meeting);

    // Then
    ASSERT_EQ(automatic.size(), 1u);
    EXPECT_EQ(automatic[0], (Exchange{question->id, u"Why?"_s, 0.0, u"Because."_s, 1.0}));
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], (Exchange{question->id, u""_s, std::nullopt, u"Why?"_s, 0.0}));
    EXPECT_EQ(roles.value(question->id), interviewee);
    EXPECT_EQ(roles.value(answer->id), interviewer);
    EXPECT_TRUE(InterviewRoles::exchanges(*rolesMeeting()).empty());
}

TEST(InterviewRoles_Meeting, SettersStoreTheTextAndStampTheMeeting)
{
    // Given
    auto meeting = rolesMeeting();
    auto segment = addSegment(*meeting, u"Why?"_s, 0, 1);
    meeting->interviewerKey = u"turns"_s;
    const QDateTime now = QDateTime::currentDateTimeUtc().addDays(3);

    // When the interviewer is set to none
    InterviewRoles::setInterviewer(std::nullopt, *meeting, now);
    // Then
    EXPECT_EQ(meeting->interviewerKey, u""_s);
    EXPECT_EQ(meeting->updatedAt, now);
    EXPECT_EQ(InterviewRoles::speakerKey(meeting->interviewerKey), std::nullopt);

    // When a speaker is chosen and a role set and cleared
    InterviewRoles::setInterviewer(SpeakerKey::speaker(4), *meeting, now.addSecs(1));
    InterviewRoles::setRole(interviewee, *segment, *meeting, now.addSecs(2));
    const QString setRaw = segment->interviewRoleRaw;
    InterviewRoles::setRole(std::nullopt, *segment, *meeting, now.addSecs(3));

    // Then
    EXPECT_EQ(meeting->interviewerKey, u"speaker:4"_s);
    EXPECT_EQ(setRaw, u"interviewee"_s);
    EXPECT_EQ(segment->interviewRoleRaw, u""_s);
    EXPECT_EQ(meeting->updatedAt, now.addSecs(3));
}

TEST(InterviewRoles_Meeting, AssignmentLabelsNameEachChoice)
{
    // Given
    auto meeting = rolesMeeting();
    meeting->setSpeakerNames({{2, u"Ada"_s}});

    // Then
    EXPECT_EQ(InterviewRoles::assignmentLabel(SpeakerKey::speaker(2), *meeting), u"Ada"_s);
    EXPECT_EQ(InterviewRoles::assignmentLabel(SpeakerKey::speaker(3), *meeting),
              meeting->speakerDisplayName(3));
    EXPECT_EQ(InterviewRoles::assignmentLabel(SpeakerKey::me(), *meeting), u"You"_s);
    EXPECT_EQ(InterviewRoles::assignmentLabel(SpeakerKey::remote(), *meeting), u"Others"_s);
    EXPECT_EQ(InterviewRoles::assignmentLabel(SpeakerKey::turns(), *meeting), u"By turns"_s);
    EXPECT_EQ(interviewRoleDisplayName(interviewer), u"Interviewer"_s);
    EXPECT_EQ(interviewRoleDisplayName(interviewee), u"Interviewee"_s);
}

} // namespace
} // namespace tessaro
