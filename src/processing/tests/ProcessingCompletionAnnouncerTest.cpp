#include "processing/view/ProcessingCompletionAnnouncer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

TEST(ProcessingCompletionAnnouncer, Announce_MinutesReadyOnlyWhenTheShownMeetingFinishes)
{
    const QUuid shown = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    ProcessingCompletionAnnouncer announcer;
    QSignalSpy announced(&announcer, &ProcessingCompletionAnnouncer::announced);
    const struct {
        const char* name;
        ObservedProcessing observed;
        bool announces;
    } steps[] = {
        {"first render of a ready meeting", {shown, MeetingStatus::ready}, false},
        {"processing again", {shown, MeetingStatus::processingTranscription}, false},
        {"transcription to ready", {shown, MeetingStatus::ready}, true},
        {"same value again", {shown, MeetingStatus::ready}, false},
        {"AI stage", {shown, MeetingStatus::processingAI}, false},
        {"switch to another meeting that is ready", {other, MeetingStatus::ready}, false},
        {"back to a failed one", {shown, MeetingStatus::failed}, false},
        {"failed to ready", {shown, MeetingStatus::ready}, false},
        {"AI again", {shown, MeetingStatus::processingAI}, false},
        {"AI to ready", {shown, MeetingStatus::ready}, true},
    };
    for (const auto& step : steps) {
        // When the screen's meeting or status changes
        announced.clear();
        announcer.observe(step.observed);
        // Then "Minutes ready" is spoken exactly when its processing ended well
        EXPECT_EQ(announced.count(), step.announces ? 1 : 0) << step.name;
    }
    EXPECT_EQ(announcer.announcement(), u"Minutes ready"_s);
}

} // namespace
} // namespace tessaro
