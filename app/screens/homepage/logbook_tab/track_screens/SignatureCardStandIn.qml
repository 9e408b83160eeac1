import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets

// Stands in for the signature card with its drawing page until that is built: shows the drawn
// or stored picture, else the title on an empty card. Drawing is not offered yet.
Rectangle {
    id: card

    property string title
    property var imageUrl: null
    property var imageBytes: null
    property bool editable: false
    property var errorColor: null
    signal changed(var bytes)

    implicitHeight: 120
    radius: 8
    color: Theme.inputFillColor
    border.width: errorColor !== null ? 2 : 0
    border.color: errorColor !== null ? errorColor : "transparent"

    Label {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 8
        text: card.title
        font: Theme.text.bodySmall.font
        color: Theme.colors.onSurfaceVariant
    }
    SimpleNetworkImage {
        anchors.fill: parent
        anchors.margins: 24
        visible: card.imageUrl !== null
        address: card.imageUrl ?? ""
    }
}
