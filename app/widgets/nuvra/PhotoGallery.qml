import QtQuick
import QtQuick.Controls
import Nuvra.WidgetSupport

// A full-window page to swipe through pictures, zoom them, and dismiss by dragging up or down.
Page {
    id: page

    property var addresses: []
    property int initialIndex: 0
    property bool reverse: false
    // Called with the new page's index.
    property var pageChangeCallback: null

    objectName: "photoGallery"
    background: Rectangle {
        color: "black"
        opacity: drag.opacity
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }

    PhotoGalleryDrag { id: drag }

    header: SimpleAppBar {
        id: bar
        visible: drag.opacity !== 0
        centerTitle: true
        backgroundColor: "transparent"
        lightForeground: true
        title: page.title
    }

    SwipeView {
        id: pages
        objectName: "photoGalleryPages"
        anchors.fill: parent
        currentIndex: page.initialIndex
        LayoutMirroring.enabled: page.reverse
        LayoutMirroring.childrenInherit: true
        onCurrentIndexChanged: if (page.pageChangeCallback) page.pageChangeCallback(currentIndex)

        Repeater {
            model: page.addresses
            TarvelGestureDetector {
                id: detector
                required property int index
                required property string modelData
                onDragStarted: drag.start()
                onDragUpdated: deltaY => drag.update(deltaY)
                onDragEnded: if (drag.end() && bar.navigator) bar.navigator.pop()

                Flickable {
                    id: zoom
                    objectName: "photoGalleryPicture_" + detector.index
                    property string heroTag: "image_" + detector.index
                    x: Math.abs(drag.offset) / 15
                    y: drag.offset
                    width: detector.width - 2 * x
                    height: detector.height
                    contentWidth: width * picture.scale
                    contentHeight: height * picture.scale
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Behavior on x { NumberAnimation { duration: drag.moveDuration; easing.type: Easing.InOutQuad } }
                    Behavior on y { NumberAnimation { duration: drag.moveDuration; easing.type: Easing.InOutQuad } }

                    Hero {
                        id: hero
                        tag: zoom.heroTag
                        width: zoom.width
                        height: zoom.height
                        Component.onCompleted: if (detector.index === page.initialIndex) Qt.callLater(hero.arrive)
                    SimpleNetworkImage {
                        id: picture
                        width: zoom.width
                        height: zoom.height
                        transformOrigin: Item.TopLeft
                        address: detector.modelData
                        onScaleChanged: if (scale < 1) scale = 1; else if (scale > 4) scale = 4
                        fillMode: Image.PreserveAspectFit
                    }
                    }

                    WheelHandler {
                        target: picture
                        property: "scale"
                        targetScaleMultiplier: 1.1
                    }
                    PinchHandler {
                        target: picture
                        minimumScale: 1
                        maximumScale: 4
                    }
                }
            }
        }
    }
}
