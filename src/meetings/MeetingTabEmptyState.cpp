#include "meetings/MeetingTabEmptyState.h"

#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {
namespace {

MeetingTabEmptyState emptyState(const char* symbol, const char* title, const char* message)
{
    return {QString::fromLatin1(symbol), QCoreApplication::translate("MeetingTabEmptyState", title),
            QCoreApplication::translate("MeetingTabEmptyState", message)};
}

} // namespace

std::optional<MeetingTabEmptyState> meetingTabEmptyState(const Meeting& meeting, MeetingDetailTab tab)
{
    switch (tab) {
    case MeetingDetailTab::summary:
        if (meeting.summary.get())
            return std::nullopt;
        return emptyState("text.alignleft", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No summary yet"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "The summary is generated automatically after the meeting is processed."));
    case MeetingDetailTab::interview:
    case MeetingDetailTab::keyPoints:
        return std::nullopt;
    case MeetingDetailTab::transcript:
        if (!meeting.segmentsStorage.empty())
            return std::nullopt;
        return emptyState("text.bubble", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No transcript yet"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "The on-device transcript will appear here after the recording is processed."));
    case MeetingDetailTab::timeline:
        // The timeline's chapters are its entries: none without entries.
        if (!meeting.timelineStorage.empty())
            return std::nullopt;
        return emptyState("list.bullet.indent", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No timeline yet"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "The timeline of the meeting is generated on-device with the summary."));
    case MeetingDetailTab::insights:
        if (meeting.hasInsights())
            return std::nullopt;
        return emptyState("lightbulb", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No insights"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "Open questions, risks, follow-ups, people mentioned and key quotes detected in "
                                     "the meeting will appear here."));
    case MeetingDetailTab::moments:
        if (!meeting.markersStorage.empty())
            return std::nullopt;
        return emptyState("star", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No moments marked"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "While recording, mark important moments, tasks, decisions, questions, "
                                     "follow-ups or notes. They will appear here."));
    case MeetingDetailTab::minutes:
        if (meeting.minutes.get())
            return std::nullopt;
        return emptyState("doc.text", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No minutes yet"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "Structured minutes are generated on-device after processing."));
    case MeetingDetailTab::actionItems:
        if (!meeting.actionItemsStorage.empty())
            return std::nullopt;
        return emptyState("checklist", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No action items"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "Explicit commitments detected in the meeting will appear here."));
    case MeetingDetailTab::decisions:
        if (!meeting.decisionsStorage.empty())
            return std::nullopt;
        return emptyState("hand.raised", QT_TRANSLATE_NOOP("MeetingTabEmptyState", "No decisions"),
                          QT_TRANSLATE_NOOP("MeetingTabEmptyState", "Key decisions captured in the meeting will appear here."));
    }
    return std::nullopt;
}

} // namespace tessaro
