pragma Singleton
import QtQuick
import Nuvra.LogbookExport

// The logbook's car, companion and export dialogs, opened modally. Until the car and companion
// dialogs are built their stand-ins open nothing; `onPersisted` would get the saved record's id.
QtObject {
    function showCarPersistDialog(carId: string, onPersisted) {
        console.info("car dialog not available yet", carId)
    }

    function showCompanionPersistDialog(companionId: string, onPersisted) {
        console.info("companion dialog not available yet", companionId)
    }

    // Settles once the dialog has closed.
    function showLogbookExportDialog(): var {
        return ExportDialogs.showLogbookExportDialog()
    }
}
