import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17Settings

// "Begleiter (optional)": one row per companion, or two raised hands and a word on why;
// "Begleiter hinzufügen" beneath.
SimpleCard {
    id: card

    required property L17SettingsController controller

    signal openCompanion(string companionId)
    signal addCompanion()

    objectName: "l17CompanionsCard"
    title: qsTr("Begleiter (optional)")

    LogbookRecordRows {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: card.controller.companions.count > 0
        model: card.controller.companions
        namePrefix: "companionRow"
        onOpened: recordId => card.openCompanion(recordId)
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.margins: 16
        visible: card.controller.companions.count === 0
        spacing: 8
        Row {
            Layout.alignment: Qt.AlignHCenter
            NuvraEmoji { size: 64; text: "🙋‍♂️" }
            NuvraEmoji { size: 64; text: "🙋‍♀️" }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Wenn du magst, kannst du auch tracken, mit wem du gefahren bist")
        }
    }
    Button {
        objectName: "addCompanionButton"
        Layout.alignment: Qt.AlignRight
        Layout.margins: 16
        Material.background: Theme.colors.primary
        Material.foreground: Theme.colors.onPrimary
        text: qsTr("Begleiter hinzufügen")
        onClicked: card.addCompanion()
    }
}
