pragma Singleton
import QtQuick

// The logbook's car, companion and export dialogs, opened modally. Until they are built these
// stand-ins open nothing; `onPersisted` would get the saved record's id.
QtObject {
    function showCarPersistDialog(carId: string, onPersisted) {
        console.info("car dialog not available yet", carId)
    }

    function showCompanionPersistDialog(companionId: string, onPersisted) {
        console.info("companion dialog not available yet", companionId)
    }

    function showLogbookExportDialog() {
        console.info("export dialog not available yet")
    }
}
