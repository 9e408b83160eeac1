import QtQuick
import Nuvra.WidgetSupport

// The tiles of a map (a MapPreview as the model); a tile that cannot be had stays grey with a
// faint grid.
Repeater {
    Item {
        id: tile
        required property url source
        required property real tileX
        required property real tileY
        required property real tileSize
        x: tileX
        y: tileY
        width: tileSize
        height: tileSize

        Rectangle {
            objectName: "offlineTile"
            anchors.fill: parent
            visible: picture.status !== Image.Ready
            color: "transparent"
            border.color: "#14000000"
            border.width: 1
        }
        Image {
            id: picture
            objectName: "mapTile"
            anchors.fill: parent
            source: tile.source
            asynchronous: true
            smooth: true
            cache: false
        }
    }
}
