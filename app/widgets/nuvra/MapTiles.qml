import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// The tiles of a map (a MapPreview as the model) over the whole of the map; a tile that cannot be
// had stays grey with a faint grid. Without a tile service set up the map says so.
Item {
    id: tiles

    property var model: null

    anchors.fill: parent

    Repeater {
        model: tiles.model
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

    // On the map's own light grey, which is the same in every theme.
    Label {
        objectName: "noMapService"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        width: Math.min(implicitWidth, parent.width - 24)
        visible: tiles.model !== null && tiles.model.tileUrlTemplate === ""
        text: qsTr("Kein Kartendienst eingestellt")
        color: "#99000000"
        elide: Text.ElideRight
        font: Theme.text.bodySmall.font
    }
}
