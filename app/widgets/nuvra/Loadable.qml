import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Covers its content while loading: the content stays visible but takes neither pointer nor
// keyboard input, so a form cannot be sent twice.
Item {
    id: loadable

    property bool loading: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        enabled: !loadable.loading
    }

    Rectangle {
        objectName: "loadingCover"
        anchors.fill: parent
        visible: loadable.loading
        color: Qt.rgba(0, 0, 0, 150 / 255)

        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; onWheel: wheel => wheel.accepted = true }

        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            Material.accent: "#FFFFFBFF"
        }
    }
}
