pragma Singleton
import QtQuick
import Nuvra.Widgets

// Opens the logbook export over the root view; the Promise settles once the dialog has closed.
QtObject {
    // By file: a singleton that names a QML type of its own module is a cyclic import for the type
    // loader.
    readonly property Component exportDialog: Qt.createComponent("ExportDialog.qml")

    function showLogbookExportDialog(): var {
        return Dialogs.untilFinished(Dialogs.open(exportDialog, {}))
    }
}
