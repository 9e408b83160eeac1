import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Theme
import QtQuick.Layouts

// A card whose content folds away under its title; it starts unfolded.
Pane {
    id: card

    property string title
    property bool expanded: true
    default property alias content: body.data

    padding: 0
    background: Rectangle { color: Theme.cardColor; radius: 8 }

    contentItem: ColumnLayout {
        spacing: 0
        ItemDelegate {
            objectName: "collapsedCardHeader"
            Layout.fillWidth: true
            Accessible.name: card.title
            onClicked: card.expanded = !card.expanded
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            contentItem: RowLayout {
                Label { Layout.fillWidth: true; text: card.title; font: Theme.text.headlineSmall.font; wrapMode: Text.Wrap }
                PathIcon {
                    path: Icons.expand
                    color: card.Material.foreground
                    rotation: card.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
            }
        }
        Item {
            id: body
            visible: card.expanded
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }
}
