pragma Singleton
import QtQuick
import Nuvra.Widgets

// Opens the logbook export over the root view; the Promise settles once the dialog has closed.
QtObject {
    readonly property Component exportDialog: Component { ExportDialog {} }

    function showLogbookExportDialog(): var {
        return Dialogs.untilFinished(Dialogs.open(exportDialog, {}))
    }
}
