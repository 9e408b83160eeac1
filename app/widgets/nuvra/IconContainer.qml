import QtQuick
import QtQuick.Controls.Material
import Nuvra.Theme

// An icon on a small rounded tile of the card colour.
Rectangle {
    default property alias icon: holder.data

    implicitWidth: holder.childrenRect.width + 16
    implicitHeight: holder.childrenRect.height + 16
    radius: 8
    color: Theme.cardColor
    Item { id: holder; x: 8; y: 8; width: childrenRect.width; height: childrenRect.height }
}
