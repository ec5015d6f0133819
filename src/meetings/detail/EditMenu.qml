import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// The Edit menu of the toolbar: the summary and minutes editors.
DSMenu {
    required property MeetingDetailViewModel detail
}
