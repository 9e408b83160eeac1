import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17
import Nuvra.L17Settings

// One car or one companion: its name, the figures of its drives, edit and delete. Deleting is
// refused while drives name it; else it asks, closes the page and deletes.
Page {
    id: page

    // A car when carId is set, else the companion.
    property string carId
    property string companionId
    readonly property alias controller: controller

    objectName: "carCompanionOverviewScreen"

    function navigatorOf(): var {
        for (let item = page.parent; item; item = item.parent) {
            if (item.navigatorModel !== undefined)
                return item.navigatorModel
        }
        return null
    }

    function edit() {
        if (controller.isCar)
            L17Dialogs.showCarPersistDialog(page.carId, null)
        else if (controller.found)
            L17Dialogs.showCompanionPersistDialog(page.companionId, null)
    }

    function confirmDelete() {
        const car = controller.isCar
        const id = car ? page.carId : page.companionId
        Dialogs.showNativeDialog([{ text: qsTr("Löschen"), action: () => {
            const navigator = page.navigatorOf()
            if (navigator)
                navigator.pop()
            if (car)
                LogbookRecordDeletion.deleteCar(id)
            else
                LogbookRecordDeletion.deleteCompanion(id)
        } }], qsTr("Willst du es wirklich löschen?"),
        { message: qsTr("Diese Aktion kann nicht rückgängig gemacht werden") })
    }

    CarCompanionOverviewController {
        id: controller
        carId: page.carId
        companionId: page.companionId
        onDeleteRefused: message => Dialogs.infoDialog(message)
        onDeleteConfirmationRequested: page.confirmDelete()
    }

    header: SimpleAppBar {
        title: controller.title
        actions: [
            ToolButton {
                objectName: "overviewEdit"
                contentItem: PathIcon { path: L17SettingsIcons.pencil; size: 24; color: Theme.colors.onSurface }
                onClicked: page.edit()
            },
            ToolButton {
                objectName: "overviewDelete"
                contentItem: PathIcon { path: L17SettingsIcons.bin; size: 24; color: L17Style.systemRed }
                onClicked: controller.requestDelete()
            }
        ]
    }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        z: 2
        sourceComponent: ErrorScreen { message: controller.error }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: card.height + 32
        ScrollBar.vertical: ScrollBar {}
        SimpleCard {
            id: card
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(Edition.optimalMaxScreenWidth, page.width - 32)
            LogbookDetailStatistics {
                Layout.fillWidth: true
                controller: controller
            }
        }
    }
}
