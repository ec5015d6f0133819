import QtQuick
import Tessaro.DesignSystem
import Tessaro.Meetings

// The Share menu of the toolbar: export, e-mail and copy of the minutes.
DSMenu {
    required property MeetingDetailViewModel detail
}
