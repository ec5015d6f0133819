import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Speakers

// "Who spoke": the meeting's speaker graph beside (or, when narrow, above) the speakers and their
// share of the talk time, the most talkative first. Takes no space when nobody spoke.
DirurerUrur {
    id: root

    /// The meeting's speakers, rebuilt by the application when they change.
    required property WhoSpokeModel model

    readonly property bool sideBySide: width - 32 >= 320 + 24 + 200

    objectName: "meeting.whoSpoke"
    visible: model.hasSpeakers
    padding: 16
    cornerRadius: 12
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    ColumnLayout {
        width: parent.width
        spacing: 12

        Text {
            id: title
            text: qsTr("Who spoke")
            font: Theme.fonts.headline
            color: Theme.colors.textPrimary
            Accessible.role: Accessible.Heading
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.sideBySide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 16

            SpeakerGraphView {
                objectName: "meeting.whoSpoke.graph"
                Layout.preferredWidth: root.sideBySide ? 320 : -1
                Layout.fillWidth: !root.sideBySide
                Layout.preferredHeight: 280
                Layout.alignment: Qt.AlignVCenter
                graph: root.model
                dark: Theme.dark
                surfaceColor: Theme.colors.surface
                primaryTextColor: Theme.colors.textPrimary
                secondaryTextColor: Theme.colors.textSecondary
                mutedColor: Theme.colors.muted
                labelFont: Theme.fonts.caption
                minimumDiameter: 26
                maximumDiameter: 60
                showsLabels: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Speaker graph")
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 200
                Layout.alignment: Qt.AlignVCenter
                spacing: 8

                Repeater {
                    model: root.model

                    delegate: ColumnLayout {
                        id: row

                        required property string name
                        required property real share
                        required property string shareText
                        required property color lightColor
                        required property color darkColor
                        required property bool usesSecondaryText

                        readonly property color speakerColor: usesSecondaryText ? Theme.colors.textSecondary
                                                               : Theme.dark ? darkColor : lightColor

                        objectName: "meeting.whoSpoke.row"
                        Layout.fillWidth: true
                        spacing: 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: name + " " + shareText

                        RowLayout {
                            Layout.fillWidth: true
                            Rectangle {
                                width: 8
                                height: 8
                                radius: 4
                                color: row.speakerColor
                            }
                            Text {
                                Layout.fillWidth: true
                                text: row.name
                                textFormat: Text.PlainText
                                font: Theme.fonts.callout
                                color: Theme.colors.textPrimary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Text {
                                objectName: "meeting.whoSpoke.share"
                                text: row.shareText
                                font: Theme.fonts.captionMonospacedDigits
                                color: Theme.colors.textSecondary
                            }
                        }
                        Rectangle {
                            objectName: "meeting.whoSpoke.bar"
                            Layout.fillWidth: true
                            height: 4
                            radius: 2
                            color: Theme.colors.border
                            Accessible.ignored: true
                            Rectangle {
                                objectName: "meeting.whoSpoke.barFill"
                                width: parent.width * row.share
                                height: parent.height
                                radius: 2
                                color: row.speakerColor
                            }
                        }
                    }
                }
            }
        }
    }
}
