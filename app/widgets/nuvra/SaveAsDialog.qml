import QtQuick
import QtQuick.Dialogs

// SaveFileDialogHost's file dialog: asks for a place to save a file and answers through the
// host's bridge with the chosen place, or an empty one when cancelled.
FileDialog {
    required property var bridge

    function ask(suggestedName: string, mimeType: string) {
        nameFilters = mimeType === "application/pdf" ? ["PDF (*.pdf)"] : []
        selectedFile = currentFolder + "/" + encodeURIComponent(suggestedName)
        open()
    }

    objectName: "saveFileDialog"
    fileMode: FileDialog.SaveFile
    onAccepted: bridge.answer(selectedFile)
    onRejected: bridge.answer("")
}
