import QtQuick
import Tessaro.Meetings

// The strip of the meeting's photos under the header's meta line.
Item {
    required property MeetingDetailViewModel detail

    objectName: "meeting.photoStrip"
    visible: false
}
