import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.Developer

// A map of Austria on which any tapped point is tested against the state border: the border's
// outer rings in blue, one pin on the last point (green inside, red outside) and the answer with
// its time in a snack bar. Drag to move, wheel or pinch to zoom.
Item {
    id: widget
    objectName: "borderCheckMapWidget"

    readonly property alias controller: controller
    readonly property alias map: map

    // Taps the point of the view (also for tests).
    function tapAt(x: real, y: real) {
        const location = map.locationAt(Qt.point(x, y))
        controller.tap(location.x, location.y)
    }

    clip: true

    BorderCheckMapController {
        id: controller
        onSnackbarRequested: (text, color, duration) => SnackBars.showNuvraSnackbar(text, color, duration)
    }

    MapPreview {
        id: map
        latitude: 47.5
        longitude: 13.3
        zoom: 6.5
        viewSize: Qt.size(widget.width, widget.height)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFE0E0E0"
    }

    MapTiles {
        model: map
    }

    BorderPolygonsItem {
        objectName: "borderPolygons"
        anchors.fill: parent
        controller: controller
        map: map
    }

    // The pin's tip on the point: a 40 high pin above an invisible copy of itself in an 80 square.
    Item {
        objectName: "borderMarker"
        visible: controller.hasMarker
        readonly property point at: {
            void map.latitude; void map.longitude; void map.zoom; void map.viewSize
            return map.pointAt(controller.markerLatitude, controller.markerLongitude)
        }
        x: at.x - 40
        y: at.y - 40
        width: 80
        height: 80
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            PathIcon {
                objectName: "borderMarkerPin"
                size: 40
                color: controller.markerInside ? "#FF34C759" : "#FFFF3B30"
                path: "M12 2a7 7 0 0 0-7 7c0 5.2 7 13 7 13s7-7.8 7-13a7 7 0 0 0-7-7zm0 9.5a2.5 2.5 0 1 1 0-5 2.5 2.5 0 0 1 0 5z"
            }
            Item { width: 40; height: 40 }
        }
    }

    DragHandler {
        id: drag
        target: null
        property point last
        onActiveChanged: last = centroid.position
        onCentroidChanged: {
            if (!active)
                return
            const moved = Qt.point(centroid.position.x - last.x, centroid.position.y - last.y)
            last = centroid.position
            const centre = map.locationAt(Qt.point(widget.width / 2 - moved.x, widget.height / 2 - moved.y))
            map.latitude = centre.x
            map.longitude = centre.y
        }
    }

    WheelHandler {
        onWheel: event => map.zoom = Math.max(2, Math.min(18, map.zoom + event.angleDelta.y / 240))
    }

    PinchHandler {
        target: null
        property real startZoom
        onActiveChanged: startZoom = map.zoom
        onActiveScaleChanged: map.zoom = Math.max(2, Math.min(18, startZoom + Math.log2(activeScale)))
    }

    TapHandler {
        onTapped: eventPoint => widget.tapAt(eventPoint.position.x, eventPoint.position.y)
    }

    MapAttribution {
        map: map
    }

    Rectangle {
        objectName: "borderLoadingOverlay"
        anchors.fill: parent
        visible: controller.loading
        color: Qt.rgba(0, 0, 0, 0.5)
        Column {
            anchors.centerIn: parent
            spacing: 16
            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
            // In that wording in every language.
            Label { text: "Loading Border Data..."; color: "white"; font: Theme.text.bodyLarge.font }
        }
    }
}
