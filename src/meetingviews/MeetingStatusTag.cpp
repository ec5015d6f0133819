#include "meetingviews/MeetingStatusTag.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tessaro {

std::optional<MeetingStatusTag> MeetingStatusTag::of(MeetingStatus status, bool isMinutesPending)
{
    switch (status) {
    case MeetingStatus::scheduled:
        return std::nullopt;
    case MeetingStatus::recording:
        return MeetingStatusTag{QCoreApplication::translate("MeetingStatusTag", "Recording"), u"waveform"_s, u"danger"_s};
    case MeetingStatus::paused:
        return MeetingStatusTag{QCoreApplication::translate("MeetingStatusTag", "Paused"), u"pause.circle"_s, u"textSecondary"_s};
    case MeetingStatus::processingTranscription:
        return MeetingStatusTag{QCoreApplication::translate("MeetingStatusTag", "Transcribing"), u"clock"_s, u"warning"_s};
    case MeetingStatus::processingAI:
        return MeetingStatusTag{QCoreApplication::translate("MeetingStatusTag", "Generating minutes"), u"clock"_s, u"warning"_s};
    case MeetingStatus::ready:
        if (!isMinutesPending)
            return std::nullopt;
        return MeetingStatusTag{QCoreApplication::translate("MeetingStatusTag", "Minutes pending"), u"doc.text"_s, u"warning"_s};
    case MeetingStatus::failed:
        return MeetingStatusTag{QCoreApplication::translate("MeetingStatusTag", "Failed"), u"exclamationmark.triangle"_s, u"danger"_s};
    }
    return std::nullopt;
}

} // namespace tessaro
