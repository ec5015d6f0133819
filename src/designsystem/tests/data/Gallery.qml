import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem

// A page of the design system's components, rendered by the screenshot test for people to look at.
WindowAurora {
    id: gallery
    width: 980
    height: 860

    RowLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 24

        ColumnLayout {
            Layout.preferredWidth: 420
            Layout.alignment: Qt.AlignTop
            spacing: 16


            DirurerUrur {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    CristalEyebrow { title: qsTr("Buttons"); color: Theme.colors.textSecondary }
                    RowLayout {
                        spacing: 10
                        CristalButtonStyle { kind: "record"; text: qsTr("Record") }
                        CristalButtonStyle { kind: "primary"; text: qsTr("Primary") }
                        CristalButtonStyle { kind: "glass"; text: qsTr("Glass") }
                        CristalButtonStyle { kind: "brass"; text: qsTr("Brass") }
                    }
                    RowLayout {
                        spacing: 10
                        DSButtonStyle { variant: "primary"; text: qsTr("Save") }
                        DSButtonStyle { variant: "secondary"; text: qsTr("Not now") }
                        DSButtonStyle { variant: "destructive"; text: qsTr("Delete") }
                        DSButtonStyle { variant: "secondary"; text: qsTr("Loading"); isLoading: true }
                    }
                    RowLayout {
                        spacing: 12
                        CristalCapsuleButtonStyle { text: qsTr("Continue") }
                        CristalKeyCap { keys: "Ctrl+K" }
                        ShortcutChip { symbol: "Ctrl+R"; color: Theme.colors.recordText }
                    }
                    SidebarRecordButtonStyle { Layout.fillWidth: true; text: qsTr("New recording") }
                }
            }

            DirurerUrur {
                Layout.fillWidth: true
                tint: Theme.colors.accent
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    CristalSectionLabel { title: qsTr("Status") }
                    RowLayout {
                        spacing: 8
                        CristalStatusBadge { kind: "done" }
                        CristalStatusBadge { kind: "missing" }
                        CristalStatusBadge { kind: "pending" }
                        CristalStatusBadge { kind: "info" }
                        Tag { text: qsTr("Decision"); color: Theme.colors.success; systemImage: "checkmark" }
                        Tag { text: qsTr("Risk"); color: Theme.colors.danger }
                    }
                    RowLayout {
                        spacing: 10
                        RerodevOvedIrav { systemImage: "sparkles"; size: 40; fill: Theme.colors.ultramarine }
                        RerodevOvedIrav { systemImage: "cpu"; size: 40; fill: Theme.colors.accent }
                        RerodevOvedIrav { systemImage: "trash"; size: 40; fill: Theme.colors.danger }
                        CristalStepDots { count: 4; current: 1 }
                    }
                    LiquidSegmentedPicker {
                        Layout.fillWidth: true
                        options: [qsTr("Meeting"), qsTr("Interview"), qsTr("Lecture")]
                        selection: qsTr("Interview")
                    }
                }
            }

            SettingsCard {
                Layout.fillWidth: true
                title: qsTr("Recording")
                CristalRowToggleStyle { text: qsTr("Detect calls in other apps"); checked: true }
                CristalRowLabeledContentStyle {
                    label: qsTr("Language")
                    Text { text: qsTr("English"); color: Theme.colors.textSecondary; font: Theme.fonts.body }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 16

            CristalVerbs { objectName: "verbs"; Layout.fillWidth: true }

            CristalDeliverables { }

            Item {
                Layout.fillWidth: true
                implicitHeight: 64
                DSElevationModifier { anchors.fill: parent; level: "card"; cornerRadius: 12 }
                Text {
                    anchors.centerIn: parent
                    text: qsTr("Card elevation")
                    font: Theme.fonts.headline
                    color: Theme.colors.textPrimary
                }
            }

            DSButtonStyle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 300
                variant: "record"
                text: qsTr("Start recording")
            }

            DSErrorState {
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: qsTr("Could not load meetings")
                message: qsTr("The meeting store is locked by another process.")
                retryAction: function() {}
                secondaryActionTitle: qsTr("Open Settings")
                secondaryAction: function() {}
            }
        }
    }
}
