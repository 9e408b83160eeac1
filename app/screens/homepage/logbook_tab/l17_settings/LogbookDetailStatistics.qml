import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.L17
import Nuvra.L17Settings

// The figures of the drives: the first drive, the distance in all and on average; without a
// drive a word that there is nothing to count yet.
ColumnLayout {
    id: statistics

    required property CarCompanionOverviewController controller

    spacing: 0

    EmptyView {
        objectName: "statisticsEmpty"
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 24
        visible: !statistics.controller.hasEntries
        iconPath: L17SettingsIcons.areaChart
        text: qsTr("Noch keine Einträge vorhanden um Statistiken anzuzeigen")
    }

    Repeater {
        model: statistics.controller.hasEntries ? [
            { name: "firstDrive", label: qsTr("Erste Fahrt"), value: statistics.controller.firstDrive,
              icon: L17SettingsIcons.pencil, color: Theme.dark ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(0, 0, 0, 0.87) },
            { name: "totalDistance", label: qsTr("Insgesamte Strecke"), value: statistics.controller.totalDistance,
              icon: L17SettingsIcons.road, color: L17Style.green },
            { name: "averageDistance", label: qsTr("Durchschnittliche Strecke"),
              value: statistics.controller.averageDistance, icon: L17SettingsIcons.stops, color: L17Style.systemRed }
        ] : []
        ColumnLayout {
            id: row
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 0
            MenuSeparator { Layout.fillWidth: true; visible: row.index > 0; padding: 0 }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 16
                PathIcon { path: row.modelData.icon; size: 24; color: row.modelData.color }
                ColumnLayout {
                    spacing: 0
                    Label { text: row.modelData.label; font: Theme.text.titleSmall.font }
                    Label { objectName: row.modelData.name; text: row.modelData.value; color: Theme.colors.onSurfaceVariant }
                }
            }
        }
    }
}
