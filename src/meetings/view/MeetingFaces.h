#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

namespace tessaro {

class Meeting;

/// The faces of the people who spoke most in a meeting, in both appearances, as the meetings list
/// and the detail screen's header draw them.
struct MeetingFaces {
    QStringList initials;
    QList<QColor> lightColors;
    QList<QColor> darkColors;

    bool operator==(const MeetingFaces&) const = default;
};

/// The faces of `meeting`'s speakers, from its speaker graph.
MeetingFaces meetingFaces(const Meeting& meeting);

} // namespace tessaro
