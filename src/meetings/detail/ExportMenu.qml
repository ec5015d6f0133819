import QtQuick
import QtQuick.Dialogs
import Tessaro.DesignSystem
import Tessaro.Meetings
import "internal"

// The toolbar's Share menu of a ready meeting: exports saved where the user chooses, an e-mail with
// the minutes attached and the minutes copied as text, with the two settings that shape them.
DSMenu {
    id: menu

    /// The meeting's screen.
    required property MeetingDetailViewModel detail
    readonly property MeetingExportMenu model: detail.actions.exportMenu

    objectName: "meeting.share.menu"

    MenuEntry { label: qsTr("Export PDF…"); shown: menu.model.pdfShown; onTriggered: menu.model.exportAs("pdf") }
    MenuEntry {
        label: qsTr("Export PDF without transcript…")
        shown: menu.model.pdfWithoutTranscriptShown
        onTriggered: menu.model.exportAs("pdfWithoutTranscript")
    }
    MenuEntry { label: qsTr("Export Word (.docx)…"); shown: menu.model.wordShown; onTriggered: menu.model.exportAs("word") }
    MenuEntry { label: qsTr("Export Markdown…"); shown: menu.model.markdownShown; onTriggered: menu.model.exportAs("markdown") }
    MenuDivider { shown: menu.model.interviewPDFShown || menu.model.interviewMarkdownShown }
    MenuEntry {
        label: qsTr("Export interview (PDF)…")
        shown: menu.model.interviewPDFShown
        onTriggered: menu.model.exportAs("interviewPDF")
    }
    MenuEntry {
        label: qsTr("Export interview (Markdown)…")
        shown: menu.model.interviewMarkdownShown
        onTriggered: menu.model.exportAs("interviewMarkdown")
    }
    MenuDivider { shown: menu.model.interviewPDFShown || menu.model.interviewMarkdownShown }
    MenuEntry {
        objectName: "meeting.share.includeTranscript"
        label: qsTr("Include transcript in copied text")
        shown: menu.model.copyShown || menu.model.wordShown || menu.model.markdownShown
        checkable: true
        checked: menu.model.includeTranscriptInText
        onTriggered: menu.model.includeTranscriptInText = !menu.model.includeTranscriptInText
    }
    MenuEntry {
        objectName: "meeting.share.pageSize.a4"
        label: qsTr("Page size: A4")
        shown: menu.model.pdfShown
        checkable: true
        checked: menu.model.pageSize === "a4"
        onTriggered: menu.model.pageSize = "a4"
    }
    MenuEntry {
        objectName: "meeting.share.pageSize.letter"
        label: qsTr("Page size: Letter")
        shown: menu.model.pdfShown
        checkable: true
        checked: menu.model.pageSize === "letter"
        onTriggered: menu.model.pageSize = "letter"
    }
    MenuDivider { shown: menu.model.emailShown || menu.model.copyShown }
    MenuEntry { label: qsTr("Send by email…"); shown: menu.model.emailShown; onTriggered: menu.model.sendByEmail() }
    MenuEntry { label: qsTr("Copy as text"); shown: menu.model.copyShown; onTriggered: menu.model.copyAsText() }

    FileDialog {
        id: saveDialog
        objectName: "meeting.share.saveDialog"
        title: qsTr("Save export")
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        onAccepted: menu.model.saveExport(selectedFile)
    }

    Connections {
        target: menu.model
        function onSaveRequested(proposedFile, nameFilter) {
            saveDialog.nameFilters = [nameFilter]
            saveDialog.selectedFile = proposedFile
            saveDialog.open()
        }
    }
}
