import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// An icon on its small square and one line of text, underlined when it is a link.
RowLayout {
    id: row

    property string icon
    property string text
    property bool linked: false
    signal tapped

    Layout.fillWidth: true
    spacing: 8

    IconContainer {
        implicitWidth: 32
        implicitHeight: 32
        Label { anchors.centerIn: parent; text: row.icon }
    }
    Label {
        Layout.fillWidth: true
        text: row.text
        font.underline: row.linked
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        TapHandler { enabled: row.linked; onTapped: row.tapped() }
    }
}
