pragma Singleton
import QtQuick
import Nuvra.Widgets
import Nuvra.L17Settings

// The car and companion dialogs, modal over the root view. An empty id adds a new record;
// onPersisted (optional) gets the saved record's id.
QtObject {
    readonly property Component persistDialog: Component { PersistDialog { destroyOnClose: true } }

    function showCarPersistDialog(carId: string, onPersisted): var {
        return Dialogs.open(persistDialog, { car: true, recordId: carId, onPersisted: onPersisted ?? null })
    }

    function showCompanionPersistDialog(companionId: string, onPersisted): var {
        return Dialogs.open(persistDialog, { car: false, recordId: companionId, onPersisted: onPersisted ?? null })
    }
}
