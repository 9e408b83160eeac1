pragma Singleton
import QtQuick
import Nuvra.L17Settings

// The logbook's car, companion and export dialogs, opened modally; `onPersisted` gets the saved
// record's id. The export's stand-in opens nothing until it is built.
QtObject {
    function showCarPersistDialog(carId: string, onPersisted) {
        L17Dialogs.showCarPersistDialog(carId, onPersisted)
    }

    function showCompanionPersistDialog(companionId: string, onPersisted) {
        L17Dialogs.showCompanionPersistDialog(companionId, onPersisted)
    }

    function showLogbookExportDialog() {
        console.info("export dialog not available yet")
    }
}
