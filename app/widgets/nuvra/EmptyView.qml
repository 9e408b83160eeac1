import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import QtQuick.Layouts

// A muted icon over a short muted text, for a list with nothing in it.
ColumnLayout {
    property string iconPath
    property string text

    spacing: 4
    PathIcon { Layout.alignment: Qt.AlignHCenter; path: parent.iconPath; size: 48; color: Theme.colors.onSurfaceVariant }
    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 256
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: parent.text
        color: Theme.colors.onSurfaceVariant
    }
}
