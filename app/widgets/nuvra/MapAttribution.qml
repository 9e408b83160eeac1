import QtQuick
import QtQuick.Controls
import Nuvra.WidgetSupport

// The tile service's credit in the map's lower right corner, dark on the light tiles.
Label {
    required property MapPreview map

    objectName: "mapAttribution"
    visible: map.attribution.length > 0
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 4
    text: map.attribution
    font.pixelSize: 10
    color: "#99000000"
}
