import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import QtQuick.Layouts

// A card with an optional title above its content.
Pane {
    id: card

    property string title
    property color cardColor: Theme.cardColor
    property real radius: 8
    property real innerPadding: 0
    default property alias children_: body.data

    padding: 0
    background: Rectangle { color: card.cardColor; radius: card.radius }

    contentItem: ColumnLayout {
        spacing: 0
        Label {
            objectName: "cardTitle"
            visible: card.title.length > 0
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
            text: card.title
            font: Theme.text.headlineSmall.font
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.margins: card.innerPadding
        }
    }
}
