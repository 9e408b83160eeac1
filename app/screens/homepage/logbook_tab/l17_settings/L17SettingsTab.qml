import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17Settings

// "Fahrtenbuch verwalten": the cars above the companions; a row opens its page on this page's
// navigator, the buttons add a record in a dialog.
Page {
    id: page
    objectName: "l17SettingsTab"

    readonly property alias controller: controller

    function open(properties: var) {
        for (let item = page.parent; item; item = item.parent) {
            if (item.navigatorModel !== undefined) {
                item.navigatorModel.push("CarCompanionOverviewScreen", properties)
                return
            }
        }
        AppNavigator.push("CarCompanionOverviewScreen", properties, "page")
    }

    L17SettingsController { id: controller }

    header: SimpleAppBar {
        title: qsTr("Fahrtenbuch verwalten")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: cards.height + 32
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            id: cards
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(Edition.optimalMaxScreenWidth, page.width - 32)
            spacing: 16
            L17TabCarsCard {
                Layout.fillWidth: true
                controller: controller
                onOpenCar: carId => page.open({ carId: carId })
                onAddCar: L17Dialogs.showCarPersistDialog("", null)
            }
            L17CompanionsCard {
                Layout.fillWidth: true
                controller: controller
                onOpenCompanion: companionId => page.open({ companionId: companionId })
                onAddCompanion: L17Dialogs.showCompanionPersistDialog("", null)
            }
        }
    }
}
