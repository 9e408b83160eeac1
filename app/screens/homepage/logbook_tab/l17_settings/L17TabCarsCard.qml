import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17Settings

// "Autos": one row per car, or the car emoji and a word on why; "Auto hinzufügen" beneath.
SimpleCard {
    id: card

    required property L17SettingsController controller

    signal openCar(string carId)
    signal addCar()

    objectName: "l17CarsCard"
    title: qsTr("Autos")

    LogbookRecordRows {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: card.controller.cars.count > 0
        model: card.controller.cars
        namePrefix: "carRow"
        onOpened: recordId => card.openCar(recordId)
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        visible: card.controller.cars.count === 0
        spacing: 8
        NuvraEmoji { Layout.alignment: Qt.AlignHCenter; size: 64; text: "🚗" }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Füge ein Auto hinzu, damit du Fahrten eintragen kannst")
        }
    }
    Button {
        objectName: "addCarButton"
        Layout.alignment: Qt.AlignRight
        Layout.margins: 16
        Material.background: Theme.colors.primary
        Material.foreground: Theme.colors.onPrimary
        text: qsTr("Auto hinzufügen")
        onClicked: card.addCar()
    }
}
