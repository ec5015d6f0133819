import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Meetings

// The meetings section: every meeting newest first as glass rows, narrowed and ranked by the
// window's search, with deletion after confirmation and the questions about all meetings. A row
// opens the meeting's detail screen in place of the list; Back (Escape, Alt+Left) returns.
Item {
    id: root

    required property MeetingsListViewModel viewModel

    readonly property bool showsDetail: viewModel.openedDetail !== null

    objectName: "meetings.list"

    Component.onCompleted: viewModel.start()

    Binding {
        target: root.viewModel
        property: "highlightColor"
        value: Theme.colors.ultramarine
    }
    Binding {
        target: root.viewModel
        property: "darkAppearance"
        value: Theme.dark
    }

    CristalAurora {
        anchors.fill: parent
        frozen: false
        drifts: false
        intensity: 0.75
    }

    Item {
        id: listPage
        anchors.fill: parent
        visible: !root.showsDetail

        DSButtonStyle {
            id: askAll
            objectName: "meetings.askAll"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 16
            z: 1
            visible: root.viewModel.showsAskAll && root.viewModel.content === "list"
            variant: "secondary"
            text: qsTr("Ask all meetings")
            Accessible.description: qsTr("Ask a question about all your meetings")
            Controls.ToolTip.visible: hovered
            Controls.ToolTip.delay: 600
            Controls.ToolTip.text: qsTr("Ask a question about all your meetings")
            onClicked: root.viewModel.openAskAll()
        }

        DSEmptyState {
            objectName: "meetings.empty"
            anchors.fill: parent
            visible: root.viewModel.content === "empty"
            systemImage: "waveform"
            title: qsTr("No meetings yet")
            message: qsTr("Record your first meeting and Velmora will generate the transcript, summary and minutes for you.")
            actionTitle: qsTr("Record your first meeting")
            actionStyle: "secondary"
            action: function () { root.viewModel.recordFirstMeeting() }
        }

        Controls.BusyIndicator {
            objectName: "meetings.searching"
            anchors.centerIn: parent
            visible: root.viewModel.content === "searching"
            running: visible
        }

        DSEmptyState {
            objectName: "meetings.noResults"
            anchors.fill: parent
            visible: root.viewModel.content === "noResults"
            systemImage: "magnifyingglass"
            title: qsTr("No Results")
            //: %1 is the text searched for
            message: qsTr("No results for “%1”").arg(root.viewModel.trimmedQuery)
        }

        ListView {
            id: list
            objectName: "meetings.rows"
            anchors.fill: parent
            visible: root.viewModel.content === "list"
            clip: true
            focus: true
            spacing: 8
            bottomMargin: 16
            reuseItems: true
            model: root.viewModel.rows
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            onCurrentIndexChanged: root.viewModel.select(currentIndex)
            Keys.onReturnPressed: root.viewModel.open(currentIndex)
            Keys.onEnterPressed: root.viewModel.open(currentIndex)

            header: Item {
                width: list.width
                height: heading.implicitHeight + 20
                DSDisplayModifier {
                    id: heading
                    x: 20
                    y: 12
                    style: "title"
                    text: qsTr("Meetings")
                }
            }

            delegate: Item {
                id: slot
                required property int index
                required property bool isLive
                required property var card
                required property list<string> speakerInitials
                required property list<color> speakerColors
                required property bool hasSnippet
                required property string snippetTitle
                required property string snippetSymbol
                required property string snippetTime
                required property string snippetText
                required property bool isSelected

                width: list.width
                height: rowView.height
                transform: Translate { id: cardShift }

                MeetingGlassListRow {
                    id: rowView
                    x: 16
                    width: slot.width - 32
                    index: slot.index
                    isLive: slot.isLive
                    card: slot.card
                    speakerInitials: slot.speakerInitials
                    speakerColors: slot.speakerColors
                    hasSnippet: slot.hasSnippet
                    snippetTitle: slot.snippetTitle
                    snippetSymbol: slot.snippetSymbol
                    snippetTime: slot.snippetTime
                    snippetText: slot.snippetText
                    isSelected: slot.isSelected
                    onActivated: root.viewModel.open(slot.index)
                    onDeleteRequested: root.viewModel.requestDeletion(slot.index)
                }

                CardEntrance {
                    id: entrance
                    target: slot
                    shift: cardShift
                    index: slot.index
                    active: root.viewModel.cardAppearDeadline > new Date()
                }
                Component.onCompleted: entrance.begin()
            }
        }
    }

    Loader {
        id: detail
        anchors.fill: parent
        active: root.showsDetail
        sourceComponent: ColumnLayout {
            spacing: 0
            Controls.Button {
                id: back
                objectName: "meetings.back"
                Layout.leftMargin: 12
                Layout.topMargin: 8
                flat: true
                text: qsTr("Meetings")
                icon.name: ""
                Accessible.name: qsTr("Back to meetings")
                contentItem: RowLayout {
                    spacing: 4
                    SymbolImage {
                        name: "chevron.left"
                        color: Theme.colors.accentText
                        size: 14
                    }
                    Text {
                        text: back.text
                        font: Theme.fonts.bodyMedium
                        color: Theme.colors.accentText
                    }
                }
                background: null
                onClicked: root.viewModel.closeDetail()
            }
            MeetingDetailView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                detail: root.viewModel.openedDetail
            }
        }
    }

    // A sheet or dialog of the detail screen takes Escape first while it is open.
    Shortcut {
        sequences: ["Escape", StandardKey.Back]
        enabled: root.showsDetail && !deleteConfirmation.visible && !askAllSheet.visible
        onActivated: root.viewModel.closeDetail()
    }

    Connections {
        target: root.viewModel
        function onPendingDeletionChanged() {
            if (root.viewModel.confirmingDeletion)
                deleteConfirmation.open()
            else
                deleteConfirmation.close()
        }
        function onDeletionErrorChanged() {
            if (root.viewModel.deletionError !== "")
                deletionAlert.open()
        }
        function onAskingAllChanged() {
            if (root.viewModel.askingAll)
                askAllSheet.open()
            else
                askAllSheet.close()
        }
    }

    DSConfirmationDialog {
        id: deleteConfirmation
        objectName: "meetings.deleteConfirmation"
        title: qsTr("Delete this meeting?")
        message: qsTr("The recording, transcript and minutes will be permanently deleted.")
        confirmTitle: qsTr("Delete")
        destructive: true
        confirmObjectName: "meetings.deleteConfirmation.delete"
        onAccepted: root.viewModel.confirmDeletion()
        // After `accepted`, so that a confirmed deletion is not taken back first.
        onClosed: Qt.callLater(root.viewModel.cancelDeletion)
    }

    DSDialog {
        id: deletionAlert
        objectName: "meetings.deletionError"
        title: qsTr("Could not delete the meeting")
        onClosed: root.viewModel.dismissDeletionError()

        Text {
            Layout.fillWidth: true
            text: root.viewModel.deletionError
            textFormat: Text.PlainText
            font: Theme.fonts.callout
            color: Theme.colors.textSecondary
            wrapMode: Text.WordWrap
        }

        buttons: DSDialogButtons {
            dialog: deletionAlert
            confirmTitle: qsTr("OK")
            cancelTitle: ""
        }
    }

    AskAllMeetingsSheet {
        id: askAllSheet
        onClosed: root.viewModel.closeAskAll()
        onMomentOpened: (meetingId, seconds) => root.viewModel.openMoment(meetingId, seconds)
    }
}
