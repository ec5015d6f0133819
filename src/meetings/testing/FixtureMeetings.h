#pragma once

#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace tessaro::testing {

/// The people and texts of the fixture's meetings, so that tests name them without repeating them.
struct FixtureSpeakers {
    static constexpr qint64 you = 1;      ///< the user's own voice ("You")
    static constexpr qint64 named = 2;    ///< a speaker the user named
    static constexpr qint64 unnamed = 3;  ///< a speaker known only by number ("Speaker 3")
    static QString namedSpeakerName() { return QStringLiteral("Lucía Romero"); }
};

/// Writes the meetings the meeting screens show into a store and saves it. Every meeting gets a
/// fixed start on 18 March 2026 (local time), so lists and screenshots come out alike each run.
/// With a file store, the attached document and photo are written as files too.
class FixtureMeetings {
public:
    explicit FixtureMeetings(PersistenceStore& store, const FileStore* files = nullptr);

    /// The title of the fully processed meeting.
    static QString processedTitle() { return QStringLiteral("Quarterly roadmap review"); }
    /// The name of the processed meeting's document.
    static QString documentName() { return QStringLiteral("Launch checklist.txt"); }
    /// The number of transcript segments of the fully processed meeting.
    static constexpr int processedSegmentCount = 40;
    /// The number of transcript segments of the three-hour meeting.
    static constexpr int longSegmentCount = 3000;

    /// A fully processed meeting (24 minutes in one room): three speakers (the user, one
    /// named and one numbered), 40 transcript segments, a summary, minutes with topics, tasks
    /// (one done), decisions, insights, follow-ups, key quotes, timeline entries, one marker of
    /// each kind placed by the user and two automatic ones explained alike (one group), a text
    /// document ("Launch checklist.txt") and a photo of a whiteboard with its recognised text.
    /// `withSpeakerSuggestion` adds a pending voice-profile suggestion for the numbered speaker.
    std::shared_ptr<Meeting> addProcessedMeeting(bool withSpeakerSuggestion = false);

    /// A shorter processed meeting a week later about the same launch: it shares topics,
    /// decisions and people with the processed meeting, so the two are related.
    std::shared_ptr<Meeting> addFollowUpMeeting();

    /// A meeting whose recording has ended and whose transcription is under way: no transcript yet.
    std::shared_ptr<Meeting> addTranscribingMeeting();

    /// A meeting with its transcript whose summary, minutes and timeline could not be written:
    /// failed in the AI stage, with the reason and a stored error detail.
    std::shared_ptr<Meeting> addMinutesPendingMeeting();

    /// A meeting whose audio could not be read: failed in transcription, no transcript, with the
    /// reason and a stored error detail.
    std::shared_ptr<Meeting> addFailedMeeting();

    /// A processed meeting of three hours with 3,000 transcript segments and the deliverables of
    /// the processed meeting, for measuring the screens on a long meeting.
    std::shared_ptr<Meeting> addThreeHourMeeting();

    /// The processed, follow-up, transcribing, minutes-pending and failed meetings, in that order.
    struct Library {
        std::shared_ptr<Meeting> processed;
        std::shared_ptr<Meeting> followUp;
        std::shared_ptr<Meeting> transcribing;
        std::shared_ptr<Meeting> minutesPending;
        std::shared_ptr<Meeting> failed;
    };
    Library addLibrary();

    /// The fixed start of the fixture's meetings, `dayOffset` days after 18 March 2026, at `hour`.
    static QDateTime startOn(int dayOffset, int hour, int minute = 0);

private:
    std::shared_ptr<Meeting> saved(std::shared_ptr<Meeting> meeting);
    void addAttachments(Meeting& meeting);

    PersistenceStore& m_store;
    const FileStore* m_files;
};

} // namespace tessaro::testing
