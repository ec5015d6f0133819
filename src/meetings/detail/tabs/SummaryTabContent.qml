import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Speakers
import Tessaro.Meetings

// The summary tab: the TL;DR in display type and the bullet points on glass, who spoke, and the
// related meetings. Scrolls as one column.
Flickable {
    id: root

    /// The tab's state.
    required property SummaryTabModel tab
    /// The row of counts that jumps to other tabs, given by the screen; none leaves no gap.
    property Component countsRow

    objectName: "meeting.tab.summary.content"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Controls.ScrollBar.vertical: Controls.ScrollBar {}

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        Loader {
            Layout.fillWidth: true
            active: root.countsRow !== null
            visible: active
            sourceComponent: root.countsRow
        }

        DirurerUrur {
            objectName: "meeting.summary.tldr"
            Layout.fillWidth: true
            cornerRadius: 18
            ColumnLayout {
                width: parent.width
                spacing: 12
                Text {
                    text: qsTr("TL;DR").toUpperCase()
                    font: Theme.fonts.captionSemibold
                    color: Theme.colors.textSecondary
                }
                DSDisplayModifier {
                    objectName: "meeting.summary.tldr.text"
                    Layout.fillWidth: true
                    style: "headline"
                    text: root.tab.tldr
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
        }

        DirurerUrur {
            objectName: "meeting.summary.bullets"
            Layout.fillWidth: true
            visible: root.tab.bullets.length > 0
            cornerRadius: 18
            ColumnLayout {
                width: parent.width
                spacing: 8
                Repeater {
                    model: root.tab.bullets
                    delegate: BulletRow {
                        required property string modelData
                        objectName: "meeting.summary.bullet"
                        Layout.fillWidth: true
                        text: modelData
                    }
                }
            }
        }

        WhoSpokeCard {
            Layout.fillWidth: true
            model: root.tab.whoSpoke
        }

        RelatedMeetingsSection {
            Layout.fillWidth: true
            related: root.tab.related
        }
    }
}
