import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A grey icon over a short grey text, for a list with nothing in it.
ColumnLayout {
    property string iconPath
    property string text

    spacing: 4
    PathIcon { Layout.alignment: Qt.AlignHCenter; path: parent.iconPath; size: 48; color: "#FF9E9E9E" }
    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 256
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: parent.text
        color: "#FF9E9E9E"
    }
}
