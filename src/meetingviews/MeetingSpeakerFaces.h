#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>

#include <functional>
#include <vector>

namespace tessaro {

/// The overlapping circles with the initials of the people who spoke most in a meeting.
namespace MeetingSpeakerFaces {

/// One person who spoke, as the meeting's speaker graph reports them.
struct Speaker {
    qint64 id = 0;
    QString name;
    double talkTime = 0; ///< seconds
    QColor color;
};

/// One circle: the speaker's id, initials and colour.
struct Face {
    qint64 id = 0;
    QString initials;
    QColor color;

    bool operator==(const Face&) const = default;
};

/// The four speakers with the most talk time, most first; equal talk times keep the given order
/// (ascending id, as the speaker graph lists them).
std::vector<Face> faces(const std::vector<Speaker>& speakers);

/// The initials of a name: the first letters of its first two words ("Blue Team" gives "BT"), the
/// number of a default name ("Speaker 12" gives "12"), or "·" when there is no letter.
QString initials(const QString& name);

/// The faces of each meeting, kept until the meeting's `updatedAt` changes, so a list of meetings
/// rebuilds no speaker graph on every redraw. GUI thread only.
class Cache {
public:
    /// The cached faces of a meeting when `updatedAt` is the one they were made at; otherwise
    /// the faces of `speakers()`, cached in place of the older ones.
    std::vector<Face> faces(const QUuid& meetingId, const QDateTime& updatedAt,
                            const std::function<std::vector<Speaker>()>& speakers);

private:
    struct Entry {
        QDateTime updatedAt;
        std::vector<Face> faces;
    };
    QHash<QUuid, Entry> m_entries;
};

} // namespace MeetingSpeakerFaces
} // namespace tessaro
