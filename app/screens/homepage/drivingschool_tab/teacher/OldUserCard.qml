import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// A person as a card: the avatar beside the name and, when not blank, the subtitle. The card
// ripples on a tap; its holder decides what the tap opens.
SimpleInkWell {
    id: card

    property string name
    property string picture
    property string subtitle

    interactive: true
    implicitHeight: row.implicitHeight + 24

    Rectangle { anchors.fill: parent; radius: 12; color: Theme.cardColor; z: -1 }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        AvatarCircle { name: card.name; pictureUrl: card.picture; scale_: 1.5 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: card.name
                font: Theme.text.titleLarge.font
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: card.subtitle.trim() !== ""
                text: card.subtitle
                color: Theme.colors.onSurfaceVariant
                elide: Text.ElideRight
            }
        }
    }
}
