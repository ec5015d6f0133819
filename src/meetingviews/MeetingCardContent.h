#pragma once

#include "meetingviews/MeetingStatusTag.h"
#include "store/MeetingEnums.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

class Meeting;

/// What a meeting card shows of one meeting: a value snapshot taken on the GUI thread, so the
/// card never reads the store while it draws and unchanged cards compare equal.
struct MeetingCardContent {
    QString title;
    QDateTime startedAt;
    std::optional<double> duration; ///< seconds from start to end; none while the meeting has no end
    MeetingMode mode = MeetingMode::inPerson;
    MeetingStatus status = MeetingStatus::scheduled;
    bool isMinutesPending = false;  ///< a transcript exists but the minutes do not
    int markerCount = 0;            ///< marked moments of every kind
    std::optional<QString> sourceDeviceName; ///< the computer that recorded it, only when its audio is not here
    std::optional<double> processingFraction; ///< processing progress in 0…1; none shows no progress

    /// The snapshot of a stored meeting. `hasLocalAudio` says whether a track file of its latest
    /// recording is on this computer (the processing coordinator knows): only when none is does the
    /// card name the computer that recorded it. Leaves `processingFraction` absent.
    static MeetingCardContent of(const Meeting& meeting, bool hasLocalAudio);

    /// The status label, if the status has one.
    std::optional<MeetingStatusTag> statusTag() const;
    /// The progress shown while transcribing or generating, clamped to 0…1; none otherwise.
    std::optional<double> displayedFraction() const;
    /// `displayedFraction` as a whole percentage ("40%").
    std::optional<QString> percentText(const QLocale& locale = QLocale()) const;
    /// Date ("Mar 5"), start time ("10:30 AM"), abbreviated duration and recording computer, each when present.
    QStringList metaParts(const QLocale& locale = QLocale()) const;
    /// The facts as one spoken sentence group, for assistive technologies.
    QString accessibilitySummary(const QLocale& locale = QLocale()) const;

    bool operator==(const MeetingCardContent&) const = default;
};

/// How long a meeting lasted, in hours and minutes: "1 hr, 5 min" (abbreviated) or "1 hour,
/// 5 minutes" (wide). Seconds are rounded to a whole second first; units of zero are left out.
QString meetingDurationText(double seconds, bool wide);

/// "3 moments": the count of a meeting's marked moments.
QString momentsText(qint64 count);

} // namespace tessaro
