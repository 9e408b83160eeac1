import QtQuick
import QtQuick.Controls.Material

// The caption buttons at a page's top-right corner; with the light foreground they sit on a
// coloured background.
WindowCaption {
    property bool lightForeground: false

    readonly property color primary: Material.primary
    readonly property color darkPrimary: Qt.darker(Material.primary, 1.4)
    readonly property color onSurface: Material.foreground

    buttonColors: lightForeground
                  ? { icon: ["white", primary, primary], background: ["white", Qt.rgba(1, 1, 1, 200 / 255)] }
                  : { icon: [onSurface, "white", "white"], background: [primary, darkPrimary] }
    closeColors: lightForeground
                 ? buttonColors
                 : { icon: [primary, "white", Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)],
                     background: ["#FFFF3B30", "#FFB71C1C"] }
}
