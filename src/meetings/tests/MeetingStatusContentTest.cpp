#include "meetings/MeetingStatusContent.h"
#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using enum MeetingStatusContent;
using Tab = MeetingDetailTab;
using Status = MeetingStatus;

/// A meeting in one processing state, as the status content reads it.
struct StateCase {
    const char* name;
    Status status;
    bool transcriptText = false; ///< a segment with text
    bool blankSegment = false;   ///< a segment holding only whitespace
    bool summary = false;        ///< a summary with content
    bool failureReason = false;
    bool aiPendingReason = false;
    bool running = false;
    Tab tab = Tab::summary;
    MeetingStatusContent shown = normal;
};

const StateCase stateCases[] = {
    {"scheduled", Status::scheduled, false, false, false, false, false, false, Tab::summary, normal},
    {"recording", Status::recording, false, false, false, false, false, false, Tab::summary, normal},
    {"paused", Status::paused, false, false, false, false, false, false, Tab::transcript, normal},
    {"transcribing", Status::processingTranscription, false, false, false, false, false, true, Tab::summary, progress},
    {"transcribing with a reason while running", Status::processingTranscription, false, false, false, true, false,
     true, Tab::summary, progress},
    {"transcription stopped with a reason", Status::processingTranscription, false, false, false, true, false, false,
     Tab::summary, stalled},
    {"transcribing without a task or reason", Status::processingTranscription, false, false, false, false, false,
     false, Tab::summary, progress},
    {"writing minutes", Status::processingAI, true, false, false, false, false, true, Tab::transcript, progress},
    {"ready with minutes", Status::ready, true, false, true, false, false, false, Tab::summary, normal},
    {"ready, minutes pending, summary tab", Status::ready, true, false, false, false, false, false, Tab::summary,
     failureCard},
    {"ready, minutes pending, transcript tab", Status::ready, true, false, false, false, false, false, Tab::transcript,
     normal},
    {"ready, minutes pending, moments tab", Status::ready, true, false, false, false, false, false, Tab::moments,
     normal},
    {"ready without transcript text or summary", Status::ready, false, false, false, false, false, false,
     Tab::summary, normal},
    {"ready with only blank segments", Status::ready, false, true, false, false, false, false, Tab::summary, normal},
    {"failed with a summary and pending reason, moments", Status::failed, true, false, true, true, true, false,
     Tab::moments, minutesIncompleteBanner},
    {"failed with a summary and pending reason, transcript", Status::failed, true, false, true, true, true, false,
     Tab::transcript, minutesIncompleteBanner},
    {"failed with a summary, key points", Status::failed, true, false, true, true, false, false, Tab::keyPoints,
     failedWithMinutesBanner},
    {"failed with a summary, summary tab", Status::failed, true, false, true, true, false, false, Tab::summary,
     failureCard},
    {"failed, moments tab", Status::failed, false, false, false, true, false, false, Tab::moments, normal},
    {"failed with segments, transcript tab", Status::failed, true, false, false, true, false, false, Tab::transcript,
     normal},
    {"failed without segments, transcript tab", Status::failed, false, false, false, true, false, false,
     Tab::transcript, failureCard},
    {"failed, pending reason without summary", Status::failed, true, false, false, true, true, false, Tab::summary,
     failureCard},
};

std::shared_ptr<Meeting> meetingFor(const StateCase& c)
{
    auto meeting = std::make_shared<Meeting>();
    meeting->status = c.status;
    if (c.transcriptText || c.blankSegment) {
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), c.transcriptText ? u"We ship on Friday."_s : u"  \n"_s, 0, 3, Speaker::unknown, 1,
            false));
    }
    if (c.summary)
        meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Ship on Friday."_s, QStringList(), false));
    if (c.failureReason)
        meeting->failureReason = u"The model stopped."_s;
    if (c.aiPendingReason)
        meeting->aiPendingReason = u"The minutes could not be written."_s;
    return meeting;
}

TEST(MeetingStatusContentTest, Content_FollowsStatusTaskAndTab)
{
    for (const StateCase& c : stateCases) {
        SCOPED_TRACE(c.name);
        // Given a meeting in one state
        const auto meeting = meetingFor(c);
        // When the screen chooses what to show, Then it is the expected content
        EXPECT_EQ(rawValue(meetingStatusContent(*meeting, c.running, c.tab)), rawValue(c.shown));
    }
}

TEST(MeetingStatusContentTest, FailureMessage_PrefersStoredReasonsThenDefaults)
{
    // Given a ready meeting whose minutes are pending without any stored reason
    StateCase pending{"", Status::ready, true};
    auto meeting = meetingFor(pending);
    EXPECT_EQ(meetingFailureMessage(*meeting),
              u"The transcript is saved, but the summary, minutes and timeline weren't generated yet."_s);
    // When a failure reason is stored, Then it is shown
    meeting->failureReason = u"Stopped."_s;
    EXPECT_EQ(meetingFailureMessage(*meeting), u"Stopped."_s);
    // And a pending reason of a failed meeting comes first
    meeting->status = Status::failed;
    meeting->aiPendingReason = u"No model."_s;
    EXPECT_EQ(meetingFailureMessage(*meeting), u"No model."_s);

    // Given a failed meeting without transcript and without reason
    auto failed = meetingFor({"", Status::failed});
    EXPECT_EQ(meetingFailureMessage(*failed), u"An unexpected error occurred. The raw transcript, if any, is preserved."_s);
    failed->failureReason = u"Disk full."_s;
    EXPECT_EQ(meetingFailureMessage(*failed), u"Disk full."_s);
}

} // namespace
} // namespace tessaro
