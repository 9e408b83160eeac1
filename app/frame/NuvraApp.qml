import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme

// The root view; for now a plain page with the product name.
Page {
    id: root
    objectName: "nuvraApp"
    anchors.fill: parent

    // Qt Quick Controls take their colours from the current theme.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    Label {
        anchors.centerIn: parent
        text: "Nuvra"
        font.pixelSize: 48
    }
}
