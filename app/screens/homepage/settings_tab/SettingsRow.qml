import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets

// One row of the settings list: icon, label, and a tap.
ItemDelegate {
    id: row

    property string iconName
    property color tint: Theme.colors.onSurface

    width: parent ? parent.width : implicitWidth
    height: 56
    leftPadding: 16
    contentItem: Row {
        spacing: 16
        PathIcon {
            anchors.verticalCenter: parent.verticalCenter
            path: SettingsIcons.path(row.iconName)
            color: row.tint
            visible: row.iconName.length > 0
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 40
            text: row.text
            elide: Text.ElideRight
            color: row.tint
            font: Theme.text.bodyLarge.font
        }
    }
}
