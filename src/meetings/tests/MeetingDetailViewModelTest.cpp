#include "meetings/view/MeetingDetailViewModel.h"
#include "processing/PipelineErrorReport.h"
#include "processing/tests/doubles/ProcessingHarness.h"
#include "store/Meeting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime editTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);

/// A store whose deletions lose the folder: the meeting goes, its folder stays behind.
class FolderKeepingStore final : public PersistenceStore {
public:
    explicit FolderKeepingStore(PersistenceStore& store)
        : m_store(store)
    {
    }
    ModelContext& context() override { return m_store.context(); }
    std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> fetchMeetings(std::optional<int> limit) override
    {
        return m_store.fetchMeetings(limit);
    }
    std::expected<std::vector<MeetingListItem>, StoreError> fetchMeetingList(std::optional<int> limit) override
    {
        return m_store.fetchMeetingList(limit);
    }
    std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> meetings(const QDateTime& from,
                                                                              const QDateTime& to) override
    {
        return m_store.meetings(from, to);
    }
    std::expected<std::shared_ptr<Meeting>, StoreError> meeting(const QUuid& id) override { return m_store.meeting(id); }
    std::expected<void, StoreError> deleteMeeting(const std::shared_ptr<Meeting>& meeting) override
    {
        if (auto deleted = m_store.deleteMeeting(meeting); !deleted)
            return deleted;
        return std::unexpected(StoreError{StoreError::Code::fileStoreFailed, u"The folder /tmp/.trash-X couldn't be removed."_s});
    }
    std::expected<void, StoreError> save() override { return m_store.save(); }

private:
    PersistenceStore& m_store;
};

class MeetingDetailViewModelTest : public ::testing::Test {
protected:
    MeetingScreenServices services(PersistenceStore* store = nullptr)
    {
        MeetingScreenServices services(store ? *store : *m_harness.store, m_harness.fileStore);
        services.processing = &m_harness.coordinator();
        services.diagnostics = {u"1.0 (7)"_s, u"Test OS"_s};
        services.askRequest.pending = [this] { return m_askRequest; };
        services.askRequest.clear = [this] { m_askRequest.reset(); };
        services.now = [] { return editTime; };
        return services;
    }

    /// A stored meeting at rest with its audio on this computer and segments starting at `starts`.
    std::shared_ptr<Meeting> readyMeeting(const std::vector<double>& starts = {})
    {
        auto meeting = m_harness.addRecordedMeeting();
        std::vector<TranscriptSegmentDTO> segments;
        for (const double start : starts) {
            TranscriptSegmentDTO segment;
            segment.text = u"Said at %1."_s.arg(start);
            segment.start = start;
            segment.end = start + 2;
            segments.push_back(segment);
        }
        m_harness.setTranscript(*meeting, segments);
        meeting->set(&Meeting::status, MeetingStatus::ready);
        save();
        return meeting;
    }

    void save() { ASSERT_TRUE(m_harness.store->save()); }

    /// A recorded meeting whose transcript is one "Hello." of speaker 2.
    std::shared_ptr<Meeting> meetingWithOneLineOfSpeaker2()
    {
        auto meeting = m_harness.addRecordedMeeting();
        TranscriptSegmentDTO line;
        line.text = u"Hello."_s;
        line.speakerIndex = 2;
        line.end = 2;
        m_harness.setTranscript(*meeting, {line});
        return meeting;
    }

    QString segmentAt(const Meeting& meeting, double start) const
    {
        for (const auto& segment : meeting.segments()) {
            if (segment->startTime == start)
                return segment->id.toString(QUuid::WithoutBraces);
        }
        return {};
    }

    ProcessingHarness m_harness;
    std::optional<QUuid> m_askRequest;
};

TEST_F(MeetingDetailViewModelTest, InitialSeek_FocusesTheSegmentStartedByThenAndPlaysOnce)
{
    struct Case {
        const char* name;
        std::vector<double> starts;
        double seek;
        std::optional<double> focused;
    };
    const Case cases[] = {
        {"within half a second after the moment", {0, 30, 61.5, 90}, 61.2, 61.5},
        {"the latest started segment", {0, 30, 61.5, 90}, 45, 30},
        {"before the first segment", {12, 20}, 5, 12},
        {"no segments", {}, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Given a screen opened at a moment of a meeting whose audio is here
        const auto meeting = readyMeeting(c.starts);
        MeetingDetailViewModel screen(services(), meeting, c.seek);
        QSignalSpy plays(&screen, &MeetingDetailViewModel::playRequested);

        // When it appears
        screen.appear();

        // Then the transcript shows with the segment in focus, and the recording plays from the moment
        EXPECT_EQ(screen.displayedTabName(), u"transcript"_s);
        EXPECT_EQ(screen.focusedSegmentID(), c.focused ? segmentAt(*meeting, *c.focused) : QString());
        ASSERT_EQ(plays.count(), 1);
        EXPECT_DOUBLE_EQ(plays.first().first().toDouble(), c.seek);

        // And appearing again after another tab was chosen repeats nothing
        screen.selectTab(u"summary"_s);
        screen.appear();
        EXPECT_EQ(screen.displayedTabName(), u"summary"_s);
        EXPECT_EQ(plays.count(), 1);
    }
}

TEST_F(MeetingDetailViewModelTest, InitialSeek_WithoutLocalAudioPlaysNothing)
{
    // Given a meeting whose recording files are not on this computer
    auto meeting = m_harness.addRecordedMeeting({TrackKind::microphone}, false);
    meeting->set(&Meeting::status, MeetingStatus::ready);
    save();
    MeetingDetailViewModel screen(services(), meeting, 3.0);
    QSignalSpy plays(&screen, &MeetingDetailViewModel::playRequested);
    // When it appears, Then the transcript shows but nothing plays
    screen.appear();
    EXPECT_EQ(screen.displayedTabName(), u"transcript"_s);
    EXPECT_EQ(plays.count(), 0);
}

TEST_F(MeetingDetailViewModelTest, AskRequest_OpensOnlyForThisMeetingAndIsCleared)
{
    const auto meeting = readyMeeting({0});
    MeetingDetailViewModel screen(services(), meeting);

    // Given a request for another meeting, When the screen appears, Then it stays and nothing opens
    const QUuid other = QUuid::createUuid();
    m_askRequest = other;
    screen.appear();
    EXPECT_FALSE(screen.asking());
    EXPECT_EQ(m_askRequest, other);

    // Given a request for this meeting, When it arrives, Then the questions open and it is cleared
    m_askRequest = meeting->id;
    screen.openAskIfRequested();
    EXPECT_TRUE(screen.asking());
    EXPECT_FALSE(m_askRequest);
}

TEST_F(MeetingDetailViewModelTest, Tabs_HiddenChoiceShowsSummaryAndComesBack)
{
    // Given key points chosen on a meeting with a summary
    auto meeting = readyMeeting({0});
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Ship Friday."_s, QStringList(), false));
    save();
    MeetingDetailViewModel screen(services(), meeting);
    QSignalSpy shown(&screen, &MeetingDetailViewModel::displayedTabChanged);
    screen.selectTab(u"keyPoints"_s);
    EXPECT_EQ(screen.displayedTabName(), u"keyPoints"_s);
    EXPECT_TRUE(screen.availableTabs().contains(u"keyPoints"_s));

    // When the meeting is processed again, Then the summary shows and the choice is kept
    meeting->set(&Meeting::status, MeetingStatus::processingAI);
    save();
    EXPECT_EQ(screen.displayedTabName(), u"summary"_s);
    EXPECT_EQ(screen.selectedTabName(), u"keyPoints"_s);
    EXPECT_FALSE(screen.availableTabs().contains(u"keyPoints"_s));

    // When it is ready again, Then the key points come back by themselves
    meeting->set(&Meeting::status, MeetingStatus::ready);
    save();
    EXPECT_EQ(screen.displayedTabName(), u"keyPoints"_s);
    EXPECT_EQ(shown.count(), 3);
    EXPECT_EQ(screen.availableTabTitles().at(screen.availableTabs().indexOf(u"actionItems"_s)), u"Action items"_s);
}

TEST_F(MeetingDetailViewModelTest, Title_TypedBecomesTheUsersAndIsSavedOnCommit)
{
    // Given a meeting with a generated title
    auto meeting = readyMeeting({0});
    meeting->set(&Meeting::titleIsAutomatic, true);
    save();
    MeetingDetailViewModel screen(services(), meeting);

    // When the user types, Then the title is theirs at the first keystroke, not yet stamped
    screen.editTitle(u"Budget review"_s);
    EXPECT_EQ(screen.title(), u"Budget review"_s);
    EXPECT_FALSE(meeting->titleIsAutomatic);
    EXPECT_NE(meeting->updatedAt, editTime);

    // When the field is submitted, Then the edit is stamped and stored
    screen.commitTitle();
    EXPECT_EQ(meeting->updatedAt, editTime);
    EXPECT_FALSE(m_harness.store->context().hasChanges());
    const auto reread = m_harness.store->context().fetch<Meeting>();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->front()->title, u"Budget review"_s);
}

TEST_F(MeetingDetailViewModelTest, Delete_ClosesTheScreenOrSaysWhichFolderStayed)
{
    {
        // Given a stored meeting, When it is deleted from the confirmation, Then the screen closes
        const auto meeting = readyMeeting({0});
        MeetingDetailViewModel screen(services(), meeting);
        QSignalSpy closed(&screen, &MeetingDetailViewModel::closeRequested);
        screen.requestDelete();
        EXPECT_TRUE(screen.confirmDelete());
        screen.deleteMeeting();
        EXPECT_FALSE(screen.confirmDelete());
        ASSERT_EQ(closed.count(), 1);
        EXPECT_TRUE(closed.first().first().toString().isEmpty());
        EXPECT_FALSE(screen.isAvailable());
        EXPECT_FALSE(QDir(m_harness.fileStore.folderPath(meeting->id)).exists());
        EXPECT_FALSE(screen.hasActionError());
    }
    {
        // Given a store that deletes the record but keeps the folder
        FolderKeepingStore keeping(*m_harness.store);
        const auto meeting = readyMeeting({0});
        MeetingDetailViewModel screen(services(&keeping), meeting);
        QSignalSpy closed(&screen, &MeetingDetailViewModel::closeRequested);
        // When it is deleted, Then the screen closes and says which folder stayed, rather than staying empty
        screen.deleteMeeting();
        ASSERT_EQ(closed.count(), 1);
        EXPECT_TRUE(closed.first().first().toString().contains(u"/tmp/.trash-X"_s));
        EXPECT_FALSE(screen.hasActionError());
    }
}

TEST_F(MeetingDetailViewModelTest, Regenerate_AsksOnlyOverHandEdits)
{
    // Given a ready meeting whose insights were edited by hand
    auto meeting = readyMeeting({0, 4});
    auto insights = std::make_shared<MeetingInsights>();
    insights->edited = true;
    meeting->insights.set(insights);
    save();
    MeetingDetailViewModel screen(services(), meeting);

    // When regeneration is asked for, Then the screen asks first and nothing runs
    screen.requestRegenerate();
    EXPECT_TRUE(screen.confirmRegenerate());
    EXPECT_FALSE(screen.isRunning());
    // When the user cancels, Then nothing runs
    screen.setConfirmRegenerate(false);
    EXPECT_FALSE(screen.isRunning());

    // Given no edits, When regeneration is asked for after the documents sheet closes, Then it runs at once
    meeting->insights->willChange();
    meeting->insights->edited = false;
    save();
    screen.showDocuments();
    screen.regenerateAfterDocuments();
    screen.documentsClosed();
    EXPECT_FALSE(screen.confirmRegenerate());
    EXPECT_TRUE(screen.isRunning());
    EXPECT_FALSE(screen.canRegenerate());
    m_harness.waitUntilIdle(meeting->id);
}

TEST_F(MeetingDetailViewModelTest, CopyErrorDetail_CopiesTheReportUntilTheDetailChanges)
{
    // Given a failed meeting
    auto meeting = readyMeeting({0});
    meeting->set(&Meeting::status, MeetingStatus::failed);
    meeting->set(&Meeting::failureReason, std::optional(u"The model stopped."_s));
    save();
    MeetingDetailViewModel screen(services(), meeting);
    EXPECT_EQ(screen.statusContentName(), u"failureCard"_s);
    QSignalSpy announced(&screen, &MeetingDetailViewModel::announced);

    // When the error detail is copied (twice), Then the report is on the clipboard and the button says so
    screen.copyErrorDetail();
    screen.copyErrorDetail();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), errorDetailReport(*meeting, services().diagnostics));
    EXPECT_TRUE(screen.copiedErrorDetail());
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.first().first().toString(), u"Error detail copied"_s);

    // When a new error detail is stored, Then the button offers to copy again
    meeting->set(&Meeting::errorDetailStorage, std::optional(u"{}"_s));
    save();
    EXPECT_FALSE(screen.copiedErrorDetail());
}

TEST_F(MeetingDetailViewModelTest, SpeakerSuggestions_ShownForFinishedMeetingsOnly)
{
    // Given a ready meeting with a suggestion for its unnamed speaker 2
    auto meeting = meetingWithOneLineOfSpeaker2();
    meeting->set(&Meeting::status, MeetingStatus::processingAI);
    meeting->setSpeakerSuggestions({{2, SpeakerSuggestion{QUuid::createUuid(), u"Ana"_s, 0.9}}});
    save();
    MeetingDetailViewModel screen(services(), meeting);

    // While it is processed the banner waits
    EXPECT_EQ(screen.speakerSuggestions()->rowCount(), 1);
    EXPECT_FALSE(screen.showsSpeakerSuggestions());
    // Once ready it shows the row
    meeting->set(&Meeting::status, MeetingStatus::ready);
    save();
    EXPECT_TRUE(screen.showsSpeakerSuggestions());
    const QModelIndex row = screen.speakerSuggestions()->index(0);
    EXPECT_EQ(row.data(PendingSpeakerSuggestionsModel::SpeakerIndexRole).toInt(), 2);
    EXPECT_EQ(row.data(PendingSpeakerSuggestionsModel::NameRole).toString(), u"Ana"_s);
    // Naming the speaker removes it
    meeting->setSpeakerName(u"Beatriz"_s, 2);
    save();
    EXPECT_FALSE(screen.showsSpeakerSuggestions());
}

TEST_F(MeetingDetailViewModelTest, Header_StatusTagFollowsTheStatusAndFacesTheSpeakers)
{
    // Given a meeting being transcribed whose speaker 2 is named
    auto meeting = meetingWithOneLineOfSpeaker2();
    meeting->set(&Meeting::status, MeetingStatus::processingTranscription);
    meeting->setSpeakerName(u"Beatriz Ruiz"_s, 2);
    save();
    MeetingDetailViewModel screen(services(), meeting);

    // Then the header tags the status and shows the speaker's face in both appearances
    const auto transcribing = MeetingStatusTag::of(MeetingStatus::processingTranscription, false);
    ASSERT_TRUE(transcribing);
    EXPECT_EQ(screen.statusTagText(), transcribing->text);
    EXPECT_EQ(screen.statusTagToken(), transcribing->token);
    EXPECT_EQ(screen.speakerInitials(), QStringList{u"BR"_s});
    EXPECT_EQ(screen.speakerLightColors().size(), 1);
    EXPECT_EQ(screen.speakerDarkColors().size(), 1);

    // When it is ready without a summary yet, the tag follows to the pending minutes
    meeting->set(&Meeting::status, MeetingStatus::ready);
    save();
    const auto pending = MeetingStatusTag::of(MeetingStatus::ready, true);
    EXPECT_EQ(screen.statusTagText(), pending ? pending->text : QString());
    EXPECT_NE(screen.statusTagText(), transcribing->text);
}

TEST_F(MeetingDetailViewModelTest, DeletedElsewhere_ShowsNothing)
{
    const auto meeting = readyMeeting({0});
    MeetingDetailViewModel screen(services(), meeting);
    EXPECT_TRUE(screen.isAvailable());
    ASSERT_TRUE(m_harness.store->deleteMeeting(meeting));
    EXPECT_FALSE(screen.isAvailable());
    EXPECT_TRUE(screen.availableTabs().isEmpty());
    EXPECT_FALSE(screen.canAsk());
}

} // namespace
} // namespace tessaro
