pragma Singleton
import QtQuick
import Nuvra.Widgets

// The car and companion dialogs, modal over the root view. An empty id adds a new record;
// onPersisted (optional) gets the saved record's id.
QtObject {
    // By file: a singleton that names a QML type of its own module is a cyclic import for the type
    // loader.
    readonly property Component persistDialog: Qt.createComponent("PersistDialog.qml")

    function showCarPersistDialog(carId: string, onPersisted): var {
        return Dialogs.open(persistDialog, { car: true, recordId: carId, onPersisted: onPersisted ?? null, destroyOnClose: true })
    }

    function showCompanionPersistDialog(companionId: string, onPersisted): var {
        return Dialogs.open(persistDialog, { car: false, recordId: companionId, onPersisted: onPersisted ?? null, destroyOnClose: true })
    }
}
