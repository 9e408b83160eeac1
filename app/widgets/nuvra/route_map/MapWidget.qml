import QtQuick
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.RouteMap

// The route on the map: tiles, the lines, and (when asked) start and finish markers. The small
// form is 200 high and takes no input, so a tap reaches what holds it; the full one fills its
// page and moves by drag, wheel, pinch and double tap, never turning.
Item {
    id: widget

    property var polylines: []
    // Or the points as rows ("latitude", "longitude", "start"), in one colour and width.
    property var pointsModel: null
    property color lineColor: "transparent"
    property real lineWidth: 5
    property bool fitBounds: false
    property bool showMarkers: false
    property bool fullscreen: false
    readonly property alias route: route
    readonly property alias map: map

    objectName: fullscreen ? "routeMapFullscreen" : "routeMap"
    implicitHeight: fullscreen ? 400 : 200
    implicitWidth: 400
    clip: true

    MapPreview {
        id: map
        viewSize: Qt.size(widget.width, widget.height)
    }

    RouteMap {
        id: route
        polylines: widget.polylines
        pointsModel: widget.pointsModel
        lineColor: widget.lineColor
        lineWidth: widget.lineWidth
        fitBounds: widget.fitBounds
        map: map
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFE0E0E0"
    }

    MapTiles {
        model: map
    }

    RouteLinesItem {
        objectName: "routeLines"
        anchors.fill: parent
        route: route
    }

    Repeater {
        model: widget.showMarkers && route.hasMarkers ? [
            { name: "routeStartMarker", at: route.start, color: "#FF4CAF50",
              path: "M8 5v14l11-7z" },
            { name: "routeFinishMarker", at: route.finish, color: "#FF000000",
              path: "M14.4 6 14 4H5v17h2v-7h5.6l.4 2h7V6zM13 12H7V6h5l.4 2H17v4z" }
        ] : []
        // Anchored at its top centre.
        Rectangle {
            required property var modelData
            readonly property point at: {
                void map.latitude; void map.longitude; void map.zoom; void map.viewSize
                return map.pointAt(modelData.at.x, modelData.at.y)
            }
            objectName: modelData.name
            x: at.x - 20
            y: at.y
            width: 40
            height: 40
            radius: 20
            color: "#F2FFFFFF"
            PathIcon {
                anchors.centerIn: parent
                size: 32
                color: parent.modelData.color
                path: parent.modelData.path
            }
        }
    }

    MapAttribution {
        map: map
    }

    DragHandler {
        enabled: widget.fullscreen
        target: null
        property point last
        onActiveChanged: last = centroid.position
        onCentroidChanged: {
            if (!active)
                return
            route.pan(Qt.point(centroid.position.x - last.x, centroid.position.y - last.y))
            last = centroid.position
        }
    }

    WheelHandler {
        enabled: widget.fullscreen
        onWheel: event => route.zoomBy(event.angleDelta.y / 240)
    }

    PinchHandler {
        enabled: widget.fullscreen
        target: null
        property real lastScale: 1
        onActiveChanged: lastScale = 1
        onActiveScaleChanged: {
            route.zoomBy(Math.log2(activeScale / lastScale))
            lastScale = activeScale
        }
    }

    TapHandler {
        enabled: widget.fullscreen
        onDoubleTapped: route.zoomBy(1)
    }
}
