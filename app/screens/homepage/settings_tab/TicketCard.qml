import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The ticket card of the user page: the exam models and the school; labels in upper case.
SimpleCard {
    id: card
    objectName: "ticketCard"

    required property ProfileController controller

    RowLayout {
        Layout.margins: 16
        spacing: 12
        PathIcon { path: SettingsIcons.path("ticket"); color: Theme.primaryForeground }
        Label { text: qsTr("Dein Ticket"); font: Theme.text.titleMedium.font }
    }
    Repeater {
        model: [
            { label: qsTr("Module"), value: card.controller.modules },
            { label: qsTr("Fahrschule"), value: card.controller.schoolName }
        ]
        delegate: ColumnLayout {
            required property var modelData
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            spacing: 2
            Label {
                text: parent.modelData.label.toUpperCase()
                font: Theme.text.labelSmall.font
                color: Theme.colors.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                text: parent.modelData.value
                wrapMode: Text.Wrap
                font: Theme.text.bodyLarge.font
            }
        }
    }
}
