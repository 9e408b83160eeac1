import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import QtQuick.Layouts

// "Ups": what went wrong, the app's version, and "Neuladen", which starts the app's start route
// again on an empty root navigator.
Pane {
    id: card

    property string message
    property string versionText: ""

    padding: 16
    Material.elevation: 1
    background: Rectangle { color: Theme.cardColor; radius: 12 }

    // Read once after the first frame, as the version comes from the platform.
    Component.onCompleted: Qt.callLater(() => {
        const [version, build] = (Qt.application.version || "").split("+")
        card.versionText = "Version: " + version + "\nBuild: " + (build ?? "")
    })

    contentItem: ColumnLayout {
        spacing: 0
        Label { text: qsTr("Ups"); font.pixelSize: 24; Layout.bottomMargin: 8 }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Ein Fehler ist aufgetreten. Dies soll so nicht passieren. Lade die App neu, um den Fehler eventuell zu beheben.")
        }
        Label {
            objectName: "errorCardMessage"
            Layout.fillWidth: true
            Layout.topMargin: 8
            wrapMode: Text.Wrap
            text: qsTr("Fehler") + ": " + card.message
            font.pixelSize: 12
            color: "grey"
        }
        Label {
            objectName: "errorCardVersion"
            Layout.topMargin: 8
            text: card.versionText
            font.pixelSize: 12
            color: "grey"
        }
        Button {
            objectName: "errorCardReload"
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignRight
            highlighted: true
            text: qsTr("Neuladen")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                if (DialogHost.navigator)
                    DialogHost.navigator.clearAllAndNavigateNamed("NavigationRoute.fetcher")
                else
                    console.warn("no root navigator to restart")
            }
        }
    }
}
