import QtQuick
import QtQuick.Controls

// The root view; for now a plain page with the product name.
Page {
    id: root
    objectName: "nuvraApp"
    anchors.fill: parent

    Label {
        anchors.centerIn: parent
        text: "Nuvra"
        font.pixelSize: 48
    }
}
