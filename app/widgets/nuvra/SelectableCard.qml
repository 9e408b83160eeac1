import QtQuick
import QtQuick.Controls.Material
import Nuvra.Theme

// A card around any content, framed in the primary colour while selected.
Rectangle {
    id: card

    property bool selected: false
    property var action: null
    default property alias content: well.content

    implicitWidth: well.implicitWidth
    implicitHeight: well.implicitHeight
    radius: 12
    color: Theme.cardColor
    border.width: selected ? 2 : 0
    border.color: Material.primary

    SimpleInkWell {
        id: well
        anchors.fill: parent
        radius: 12
        interactive: card.action !== null
        onTapped: card.action()
    }
}
