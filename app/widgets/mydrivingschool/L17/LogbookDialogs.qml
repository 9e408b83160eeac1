pragma Singleton
import QtQuick
import Nuvra.L17Settings
import Nuvra.LogbookExport

// The logbook's car, companion and export dialogs, opened modally; `onPersisted` gets the saved
// record's id.
QtObject {
    function showCarPersistDialog(carId: string, onPersisted) {
        L17Dialogs.showCarPersistDialog(carId, onPersisted)
    }

    function showCompanionPersistDialog(companionId: string, onPersisted) {
        L17Dialogs.showCompanionPersistDialog(companionId, onPersisted)
    }

    // Settles once the dialog has closed.
    function showLogbookExportDialog(): var {
        return ExportDialogs.showLogbookExportDialog()
    }
}
