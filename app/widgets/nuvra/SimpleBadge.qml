import QtQuick
import Nuvra.WidgetSupport
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme

// A small pill with an optional icon and a text; outlined, or filled with its accent colour.
Item {
    id: badge

    property string iconPath
    property string text
    property bool filled: false
    readonly property bool dark: Material.theme === Material.Dark
    property color foregroundColor: filled || dark ? "white" : Material.primary
    property color accentColor: dark ? Widgets.blend(Theme.cardColor, "white", 0.5) : Material.primary
    property var action: null
    property real innerPadding: 2

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 2 * innerPadding

    Rectangle {
        id: box
        anchors.fill: parent
        radius: height / 2
        color: badge.filled ? badge.accentColor : "transparent"
        border.width: 1
        border.color: badge.accentColor
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2
        PathIcon { visible: badge.iconPath.length > 0; anchors.verticalCenter: parent.verticalCenter; path: badge.iconPath; size: 14; color: badge.foregroundColor }
        Label { objectName: "badgeText"; text: badge.text; font.pixelSize: 12; color: badge.foregroundColor }
    }

    SimpleInkWell {
        anchors.fill: parent
        radius: height / 2
        interactive: badge.action !== null
        onTapped: badge.action()
    }
}
