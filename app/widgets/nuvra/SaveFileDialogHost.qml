import QtQuick
import QtQuick.Dialogs
import Nuvra.WidgetSupport

// The window's save-as dialog, opened for whoever saves a file through the save-dialog seam.
Item {
    id: host

    SaveFileDialogBridge {
        id: bridge
        onAsked: (suggestedName, mimeType) => {
            dialog.nameFilters = mimeType === "application/pdf" ? ["PDF (*.pdf)"] : []
            dialog.selectedFile = dialog.currentFolder + "/" + encodeURIComponent(suggestedName)
            dialog.open()
        }
    }

    FileDialog {
        id: dialog
        objectName: "saveFileDialog"
        fileMode: FileDialog.SaveFile
        onAccepted: bridge.answer(selectedFile)
        onRejected: bridge.answer("")
    }
}
