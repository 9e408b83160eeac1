import QtQuick
import QtQuick.Controls
import Nuvra.Widgets
import Nuvra.Animations
import Nuvra.RouteMap

// A route on a small map, 200 high; when expandable, a tap grows it into the page "Karte",
// where the map moves and zooms.
Item {
    id: screen

    // Each line {points: [Qt.point(latitude, longitude), …], color, width}.
    property var polylines: []
    // Or a model of the points (roles "latitude", "longitude", "start"), drawn in one colour and
    // width, which the map follows as it grows.
    property var pointsModel: null
    property color lineColor: "transparent"
    property real lineWidth: 5
    property bool fitBounds: false
    property bool expandable: false
    property bool showMarkers: false

    objectName: "mapScreen"
    implicitWidth: 400
    implicitHeight: 200

    Component {
        id: smallMap
        MapWidget {
            polylines: screen.polylines
            pointsModel: screen.pointsModel
            lineColor: screen.lineColor
            lineWidth: screen.lineWidth
            fitBounds: screen.fitBounds
            showMarkers: screen.showMarkers
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: screen.expandable ? hero : smallMap
    }

    Component {
        id: hero
        AnimatedHeroContainer {
            objectName: "mapScreenHero"
            closedChild: Loader {
                height: 200
                sourceComponent: smallMap
            }
            page: Component {
                Page {
                    objectName: "mapFullPage"
                    header: SimpleAppBar {
                        title: qsTr("Karte")
                    }
                    MapWidget {
                        anchors.fill: parent
                        fullscreen: true
                        polylines: screen.polylines
                        pointsModel: screen.pointsModel
                        lineColor: screen.lineColor
                        lineWidth: screen.lineWidth
                        fitBounds: screen.fitBounds
                        showMarkers: screen.showMarkers
                    }
                }
            }
        }
    }
}
