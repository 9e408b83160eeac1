import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import Nuvra.WidgetSupport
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

    // Shown once after the first frame, as the card first appears without it. A timer of the
    // card's own: a card gone before it fires (a sign-out) leaves nothing behind to run.
    Timer {
        interval: 0
        running: true
        onTriggered: card.versionText = Widgets.versionText
    }

    contentItem: ColumnLayout {
        spacing: 0
        Label { text: qsTr("Ups"); font: Theme.text.headlineSmall.font; Layout.bottomMargin: 8 }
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
            font: Theme.text.bodySmall.font
            color: Theme.colors.onSurfaceVariant
        }
        Label {
            objectName: "errorCardVersion"
            Layout.topMargin: 8
            text: card.versionText
            font: Theme.text.bodySmall.font
            color: Theme.colors.onSurfaceVariant
        }
        FilledButton {
            objectName: "errorCardReload"
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignRight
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
