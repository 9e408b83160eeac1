import QtQuick
import QtQuick.Controls

// Stands in for a page whose screen is not built yet; shows the page's name.
Page {
    id: page
    property string pageName
    property var arguments: ({})

    Label {
        anchors.centerIn: parent
        text: page.pageName
        font.pixelSize: 24
    }
}
