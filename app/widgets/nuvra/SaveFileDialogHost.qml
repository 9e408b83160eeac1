import QtQuick
import Nuvra.WidgetSupport

// The window's save-as dialog, opened for whoever saves a file through the save-dialog seam. The
// dialog is built on the first ask: QtQuick.Dialogs took the start screen some 20 ms to load.
Item {
    id: host

    property var dialog: null

    SaveFileDialogBridge {
        id: bridge
        objectName: "saveFileBridge"
        onAsked: (suggestedName, mimeType) => {
            if (!host.dialog)
                host.dialog = Qt.createComponent("SaveAsDialog.qml").createObject(host, { bridge: bridge })
            host.dialog.ask(suggestedName, mimeType)
        }
    }
}
