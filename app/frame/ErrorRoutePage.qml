import QtQuick
import QtQuick.Controls
import Nuvra.Intl

// The page of a route name that no route has.
Page {
    id: page
    property string name

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: qsTr("Fehler")
            font.pixelSize: 22
            font.bold: true
        }
    }

    Label {
        objectName: "errorRouteText"
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: Intl.tr("Unbekannte Seite\n\n{value}", { value: page.name })
    }
}
