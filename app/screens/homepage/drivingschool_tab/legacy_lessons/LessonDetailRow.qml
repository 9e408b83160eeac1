import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// One line of a lesson's details: an icon and a text.
RowLayout {
    property string iconPath
    property string text

    spacing: 12
    PathIcon { path: parent.iconPath; size: 20; color: Theme.colors.onSurface }
    Label {
        Layout.fillWidth: true
        text: parent.text
        wrapMode: Text.Wrap
    }
}
