import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Nuvra.WidgetSupport

// A fixed map preview of one location with a red pin; it takes no input but a tap, which opens
// the link (or the location's map search) outside the app.
SimpleInkWell {
    id: preview

    property double latitude
    property double longitude
    property string link
    // The tile service's address; the settings' one unless given.
    property alias tileUrlTemplate: map.tileUrlTemplate

    objectName: "clickableDynamicMap"
    implicitHeight: 400
    implicitWidth: 400
    radius: 8
    interactive: true
    onTapped: {
        const failure = map.open(preview.link)
        // The page may have closed meanwhile: then only the log tells.
        if (failure.length > 0 && preview.Window.window)
            SnackBars.showNuvraSnackbar(failure)
    }

    MapPreview {
        id: map
        latitude: preview.latitude
        longitude: preview.longitude
        viewSize: Qt.size(preview.width, preview.height)
    }

    Rectangle {
        id: canvas
        anchors.fill: parent
        color: "#FFE0E0E0"
        radius: 8
        clip: true
        // Qt Quick clips to rectangles; the rounded corners come from a mask where shaders run.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: canvas.width; height: canvas.height; radius: 8 }
        }

        MapTiles {
            model: map
        }

        PathIcon {
            objectName: "mapPin"
            // The pin's point sits on the location.
            x: (canvas.width - width) / 2
            y: canvas.height / 2 - height + 3
            size: 30
            color: "#FFFF3B30"
            path: "M12 2a7 7 0 0 0-7 7c0 5.2 7 13 7 13s7-7.8 7-13a7 7 0 0 0-7-7zm0 9.5a2.5 2.5 0 1 1 0-5 2.5 2.5 0 0 1 0 5z"
        }

        MapAttribution {
            map: map
        }
    }
}
