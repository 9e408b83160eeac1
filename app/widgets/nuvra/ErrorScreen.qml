import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The page a screen shows instead of its content when the data it needs is missing.
Page {
    id: screen

    property string message

    header: SimpleAppBar { title: qsTr("Fehler") }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        ErrorCard {
            objectName: "errorCard"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            message: screen.message
        }
        Item { Layout.fillHeight: true }
    }
}
