import QtQuick
import QtQuick.Controls.Material
import Nuvra.Theme

// An icon on a small rounded tile of the card colour; the icon is placed in the tile's inner
// area (8 px in from each edge), which does not follow the icon's size.
Rectangle {
    default property alias icon: holder.data

    implicitWidth: 40
    implicitHeight: 40
    radius: 8
    color: Theme.cardColor
    Item { id: holder; anchors.fill: parent; anchors.margins: 8 }
}
