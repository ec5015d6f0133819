#include "meetings/view/MinutesLanguageNotice.h"
#include "meetings/view/RelatedMeetingsModel.h"
#include "meetings/view/SummaryTabModel.h"
#include "meetings/view/TranscriptTabModel.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime past = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
const QDateTime tabEditTime = QDateTime(QDate(2026, 1, 6), QTime(14, 30), Qt::UTC);
const auto tabClock = [] { return tabEditTime; };

/// A stored, ready meeting with three lines, a summary and a translated line.
class DetailTabModelsTest : public testing::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        QSettings().clear();
        m_meeting = makeMeeting(u"Budget review"_s);
        m_meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Short"_s,
                                                         QStringList{u"One"_s, u"Two"_s}, false));
        ASSERT_TRUE(store().save());
    }

    std::shared_ptr<Meeting> makeMeeting(const QString& title)
    {
        auto meeting = std::make_shared<Meeting>();
        meeting->title = title;
        meeting->status = MeetingStatus::ready;
        meeting->updatedAt = past;
        meeting->transcriptTranslationLanguage = u"en"_s;
        for (int i = 0; i < 3; ++i) {
            auto line = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Line %1"_s.arg(i), i * 10.0,
                                                            i * 10.0 + 9, Speaker::unknown, i + 1, false);
            line->translatedText = u"Translated %1"_s.arg(i);
            meeting->segmentsStorage.append(line);
        }
        store().context().insert(meeting);
        return meeting;
    }

    std::shared_ptr<Meeting> storedMeeting()
    {
        const QUuid id = m_meeting->id;
        reopen();
        return store().meeting(id).value();
    }

    std::shared_ptr<Meeting> m_meeting;
};

TEST_F(DetailTabModelsTest, Transcript_EditingALineStoresItAndDropsItsTranslation)
{
    // Given the transcript tab of the meeting
    MeetingSpeakerActions actions(m_meeting, store(), nullptr);
    TranscriptTabModel tab(m_meeting, store(), actions, nullptr, tabClock);
    QAbstractItemModelTester tester(tab.lines(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(tab.lines()->rowCount(), 3);
    EXPECT_EQ(tab.lines()->data(tab.lines()->index(1), TranscriptLinesModel::TranslationRole).toString(),
              u"Translated 1"_s);
    QSignalSpy edited(&tab, &TranscriptTabModel::transcriptEdited);

    // When the user edits the second line and saves
    tab.editSegment(1);
    ASSERT_NE(tab.segmentBeingEdited(), nullptr);
    tab.segmentBeingEdited()->setDraft(u"  Corrected line \n"_s);
    tab.segmentBeingEdited()->save();

    // Then the editor is gone, the list shows the new text without the old translation
    EXPECT_EQ(tab.segmentBeingEdited(), nullptr);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(tab.lines()->data(tab.lines()->index(1), TranscriptLinesModel::TextRole).toString(), u"Corrected line"_s);
    EXPECT_TRUE(tab.lines()->data(tab.lines()->index(1), TranscriptLinesModel::EditedRole).toBool());
    EXPECT_EQ(tab.lines()->data(tab.lines()->index(1), TranscriptLinesModel::TranslationRole).toString(), QString());
    // and the file holds it
    const auto stored = storedMeeting();
    const auto line = stored->orderedSegments()[1];
    EXPECT_EQ(line->text, u"Corrected line"_s);
    EXPECT_TRUE(line->edited);
    EXPECT_EQ(line->translatedText, QString());
    EXPECT_EQ(stored->updatedAt, tabEditTime);
}

TEST_F(DetailTabModelsTest, Transcript_InlineTranslationFollowsThePreference)
{
    // Given the preference turned off
    QSettings().setValue(u"transcript.showsTranslation"_s, false);
    MeetingSpeakerActions actions(m_meeting, store(), nullptr);
    TranscriptTabModel tab(m_meeting, store(), actions, nullptr, tabClock);
    const auto translationOf = [&tab](int row) -> QString {
        return tab.lines()->data(tab.lines()->index(row), TranscriptLinesModel::TranslationRole).toString();
    };
    EXPECT_TRUE(tab.offersLineTranslations());
    EXPECT_FALSE(tab.showsLineTranslations());
    EXPECT_EQ(translationOf(0), QString());

    // When the user turns it on, Then the lines show their translations and the choice is kept
    tab.setShowsLineTranslations(true);
    EXPECT_EQ(translationOf(0), u"Translated 0"_s);
    EXPECT_TRUE(QSettings().value(u"transcript.showsTranslation"_s).toBool());
    // and without a stored choice it is on
    QSettings().remove(u"transcript.showsTranslation"_s);
    EXPECT_TRUE(tab.showsLineTranslations());

    // When off again, Then the choice is kept off
    tab.setShowsLineTranslations(false);
    EXPECT_EQ(translationOf(0), QString());
    EXPECT_FALSE(QSettings().value(u"transcript.showsTranslation"_s, true).toBool());
}

TEST_F(DetailTabModelsTest, Transcript_TheMeetingsShownTranslationReplacesTheLines)
{
    // Given the transcript with its inline translations on
    MeetingSpeakerActions actions(m_meeting, store(), nullptr);
    TranscriptTabModel tab(m_meeting, store(), actions, nullptr, tabClock);
    const auto role = [&tab](int row, int role) -> QString {
        return tab.lines()->data(tab.lines()->index(row), role).toString();
    };
    ASSERT_EQ(role(0, TranscriptLinesModel::TranslationRole), u"Translated 0"_s);

    // When a translation of the whole meeting holding the first line shows
    MeetingTranslation translation;
    translation.segments = {{m_meeting->orderedSegments()[0]->id, u"Línea cero"_s}};
    tab.setDisplayedTranslation(translation);

    // Then that line shows it, the others their stored text, and no line its own translation
    EXPECT_EQ(role(0, TranscriptLinesModel::TextRole), u"Línea cero"_s);
    EXPECT_EQ(role(1, TranscriptLinesModel::TextRole), u"Line 1"_s);
    EXPECT_EQ(role(0, TranscriptLinesModel::TranslationRole), QString());
    EXPECT_FALSE(tab.offersLineTranslations());

    // When the stored texts show again, Then so do the inline translations
    tab.setDisplayedTranslation(std::nullopt);
    EXPECT_EQ(role(0, TranscriptLinesModel::TextRole), u"Line 0"_s);
    EXPECT_EQ(role(0, TranscriptLinesModel::TranslationRole), u"Translated 0"_s);
    EXPECT_TRUE(tab.offersLineTranslations());
}

TEST_F(DetailTabModelsTest, Transcript_InterviewRolesAreSetClearedAndStored)
{
    MeetingSpeakerActions actions(m_meeting, store(), nullptr);
    TranscriptTabModel tab(m_meeting, store(), actions, nullptr, tabClock);

    tab.setInterviewRole(0, u"interviewer"_s);
    tab.setInterviewRole(1, u"interviewee"_s);
    tab.setInterviewRole(1, u""_s);
    tab.setInterviewRole(2, u"boss"_s); // not a role: ignored

    EXPECT_EQ(tab.lines()->data(tab.lines()->index(0), TranscriptLinesModel::InterviewRoleRole).toString(),
              u"interviewer"_s);
    const auto stored = storedMeeting();
    const auto lines = stored->orderedSegments();
    EXPECT_EQ(lines[0]->interviewRoleRaw, u"interviewer"_s);
    EXPECT_EQ(lines[1]->interviewRoleRaw, QString());
    EXPECT_EQ(lines[2]->interviewRoleRaw, QString());
    EXPECT_EQ(stored->updatedAt, tabEditTime);
}

TEST_F(DetailTabModelsTest, Transcript_FocusFollowsTheSegmentAndPlayNeedsAudio)
{
    MeetingSpeakerActions actions(m_meeting, store(), nullptr);
    TranscriptTabModel tab(m_meeting, store(), actions, nullptr, tabClock);
    QSignalSpy plays(&tab, &TranscriptTabModel::playRequested);

    tab.focusSegment(m_meeting->orderedSegments()[2]->id.toString());
    EXPECT_EQ(tab.focusedRow(), 2);
    EXPECT_TRUE(tab.lines()->data(tab.lines()->index(2), TranscriptLinesModel::FocusedRole).toBool());
    tab.focusSegment(QString());
    EXPECT_EQ(tab.focusedRow(), -1);

    tab.play(1);
    EXPECT_EQ(plays.count(), 0); // no audio here
    tab.setCanPlay(true);
    tab.play(1);
    ASSERT_EQ(plays.count(), 1);
    EXPECT_EQ(plays.at(0).at(0).toDouble(), 10.0);
}

TEST_F(DetailTabModelsTest, Summary_EditorWritesStampsAndSaves)
{
    // Given the summary tab
    SummaryTabModel tab(m_meeting, store(), nullptr, tabClock);
    EXPECT_TRUE(tab.hasSummary());
    EXPECT_EQ(tab.bullets(), (QStringList{u"One"_s, u"Two"_s}));

    // When the user edits the summary through the editor
    tab.editSummary();
    ASSERT_NE(tab.summaryBeingEdited(), nullptr);
    tab.summaryBeingEdited()->setTldrDraft(u"Shorter"_s);
    tab.summaryBeingEdited()->setBulletsDraft(u"One\n\n Three "_s);
    tab.summaryBeingEdited()->save();

    // Then the tab and the file show the new summary
    EXPECT_EQ(tab.summaryBeingEdited(), nullptr);
    EXPECT_EQ(tab.tldr(), u"Shorter"_s);
    EXPECT_EQ(tab.bullets(), (QStringList{u"One"_s, u"Three"_s}));
    const auto stored = storedMeeting();
    EXPECT_EQ(stored->summary->tldr, u"Shorter"_s);
    EXPECT_TRUE(stored->summary->edited);
    EXPECT_EQ(stored->updatedAt, tabEditTime);
}

TEST_F(DetailTabModelsTest, Summary_AShownTranslationReplacesItWholeOrNotAtAll)
{
    struct Case {
        const char* name;
        std::optional<MeetingTranslation::Summary> translated;
        QString tldr;
        QStringList bullets;
    };
    const Case cases[] = {
        {"a translated summary with fewer bullets", MeetingTranslation::Summary{u"Corto"_s, {u"Uno"_s}}, u"Corto"_s,
         {u"Uno"_s}},
        {"a translation without a summary", std::nullopt, u"Short"_s, {u"One"_s, u"Two"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Given the summary tab
        SummaryTabModel tab(m_meeting, store(), nullptr, tabClock);
        QSignalSpy changed(&tab, &SummaryTabModel::summaryChanged);

        // When a translation of the meeting shows
        MeetingTranslation translation;
        translation.summary = c.translated;
        tab.setDisplayedTranslation(translation);

        // Then
        EXPECT_EQ(tab.tldr(), c.tldr);
        EXPECT_EQ(tab.bullets(), c.bullets);

        // When the stored texts show again, Then so does the stored summary
        tab.setDisplayedTranslation(std::nullopt);
        EXPECT_EQ(tab.tldr(), u"Short"_s);
        EXPECT_EQ(tab.bullets(), (QStringList{u"One"_s, u"Two"_s}));
        EXPECT_EQ(changed.count(), c.translated ? 2 : 0);
    }
}

TEST_F(DetailTabModelsTest, Summary_WithoutARecordTheTabIsEmptyAndNoEditorOpens)
{
    auto other = makeMeeting(u"Empty"_s);
    ASSERT_TRUE(store().save());
    SummaryTabModel tab(other, store(), nullptr, tabClock);
    EXPECT_FALSE(tab.hasSummary());
    tab.editSummary();
    EXPECT_EQ(tab.summaryBeingEdited(), nullptr);
}

TEST_F(DetailTabModelsTest, Related_KeepsStoredMeetingsInTheMemorysOrder)
{
    // Given two other meetings, one of them deleted since the memory looked
    auto kept = makeMeeting(QString());
    auto gone = makeMeeting(u"Gone"_s);
    ASSERT_TRUE(store().save());
    const QUuid goneID = gone->id;
    ASSERT_TRUE(store().deleteMeeting(gone));
    RelatedMeetingsModel related(m_meeting, store(), nullptr);
    QAbstractItemModelTester tester(&related, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // When the memory's answer arrives
    MeetingMemoryResult result;
    result.related = {{goneID, u"Gone"_s, past, 0.9, {}},
                      {kept->id, QString(), past, 0.5,
                       {u"Budget"_s, u"Hiring"_s, u"Roadmap"_s, u"Office"_s, u"Travel"_s}}};
    const QUuid topic = QUuid::createUuid();
    const QUuid goneTopic = QUuid::createUuid();
    result.topicMatches.insert(topic, TopicMatch{kept->id, u"Planning"_s, past, 0.7});
    result.topicMatches.insert(goneTopic, TopicMatch{goneID, u"Gone"_s, past, 0.7});
    related.show(result);

    // Then only the stored meeting is listed, untitled, with three shared topics
    ASSERT_EQ(related.rowCount(), 1);
    EXPECT_TRUE(related.hasRelated());
    EXPECT_EQ(related.data(related.index(0), RelatedMeetingsModel::TitleRole).toString(), u"Untitled meeting"_s);
    EXPECT_EQ(related.data(related.index(0), RelatedMeetingsModel::SharedTopicsTextRole).toString(),
              u"In common: Budget · Hiring · Roadmap"_s);
    // and topic links lead only to stored meetings
    const auto link = related.topicLink(topic);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->meetingID, kept->id);
    EXPECT_TRUE(link->text.startsWith(u"Also discussed on "_s));
    EXPECT_TRUE(link->text.endsWith(u" (Planning)"_s));
    EXPECT_FALSE(related.topicLink(goneTopic));
    EXPECT_FALSE(related.topicLink(QUuid::createUuid()));
    EXPECT_EQ(RelatedMeetingsModel::sharedTopicsText({}), QString());
}

TEST_F(DetailTabModelsTest, Related_ANotReadyMeetingHasNone)
{
    m_meeting->set(&Meeting::status, MeetingStatus::processingAI);
    RelatedMeetingsModel related(m_meeting, store(), nullptr);
    related.show({{{m_meeting->id, u"x"_s, past, 0.9, {}}}, {}});
    related.refresh();
    EXPECT_FALSE(related.hasRelated());
}

struct NoticeCase {
    const char* name;
    std::optional<QString> language;
    std::optional<QString> minutesLanguage;
    bool hasSummary;
    const char* text; ///< "" for no notice
};

class MinutesLanguageNoticeTest : public testing::StoreFixture, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(MinutesLanguageNoticeTest, Notice_ShowsOnlyForASummaryInAnotherLanguage)
{
    const NoticeCase& c = GetParam();
    auto meeting = std::make_shared<Meeting>();
    meeting->language = c.language;
    meeting->minutesLanguage = c.minutesLanguage;
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), c.hasSummary ? u"Short"_s : u"  "_s,
                                                   QStringList(), false));
    store().context().insert(meeting);

    MinutesLanguageNoticeModel notice(meeting, store(), QLocale(QLocale::English, QLocale::UnitedStates));

    EXPECT_EQ(notice.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(notice.shown(), !QString::fromUtf8(c.text).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinutesLanguageNoticeTest,
    ::testing::Values(
        NoticeCase{"spanishTranscriptEnglishMinutes", u"es-ES"_s, u"en"_s, true,
                   "Transcript in Spanish. The minutes are in English because the on-device model can't write in "
                   "Spanish yet."},
        NoticeCase{"sameLanguageOtherRegion", u"es-MX"_s, u"es"_s, true, ""},
        NoticeCase{"spainAndLatinAmerica", u"es-ES"_s, u"es-419"_s, true, ""},
        NoticeCase{"catalanNamedTwice", u"ca"_s, u"en"_s, true,
                   "Transcript in Catalan. The minutes are in English because the on-device model can't write in "
                   "Catalan yet."},
        NoticeCase{"noTranscriptLanguage", std::nullopt, u"en"_s, true, ""},
        NoticeCase{"noMinutesLanguage", u"es"_s, std::nullopt, true, ""},
        NoticeCase{"blankSummary", u"es"_s, u"en"_s, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
