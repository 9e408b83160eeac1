import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.WidgetSupport

// The showcase pages' scaffold: an animated two-layer wave header in the theme's colours behind
// a transparent app bar, the content scrolling over it.
Page {
    id: page

    default property alias content: holder.data
    property real headerHeight: 240
    // The navigator of the stack this page lives in, as its app bar finds it.
    readonly property var navigator: bar.navigator

    objectName: "baseWaveScreen"
    // The waves glide while the page comes into view, at their cycles' pace (6 and 8 s) slowing
    // to rest, and then rest: waves that moved for ever kept a software renderer drawing the
    // whole window at full rate, two cores' worth, on a page at rest.
    readonly property int entranceMs: 1500
    readonly property bool shown: visible && Window.window !== null && Window.visibility !== Window.Minimized
                                  && Window.visibility !== Window.Hidden
    readonly property bool gliding: backGlide.running || frontGlide.running
    onShownChanged: glide()
    Component.onCompleted: glide()

    function glide() {
        if (shown) {
            backGlide.restart()
            frontGlide.restart()
        } else {
            backGlide.stop()
            frontGlide.stop()
        }
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    SimpleAppBar {
        id: bar
        z: 2
        width: parent.width
        backgroundColor: "transparent"
        lightForeground: true
    }

    Flickable {
        id: scroll
        objectName: "baseWaveScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(holder.childrenRect.height, page.headerHeight + under.height - 16)
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            id: header
            objectName: "waveHeader"
            width: page.width
            height: page.headerHeight
            color: Theme.colors.primary
            clip: true

            // Each wave is painted once, a period wider than the header, and moved: a frame
            // costs no painting.
            WaveItem {
                id: backWave
                objectName: "backWave"
                property real shift
                x: -shift * period
                lineWidth: header.width
                width: header.width + period
                height: header.height
                color: Theme.isLightMode ? Theme.colors.primaryFixedDim : Qt.rgba(Theme.scaffoldBackgroundColor.r, Theme.scaffoldBackgroundColor.g, Theme.scaffoldBackgroundColor.b, 220 / 255)
                heightFactor: 0.7
                phase: 10
                frequency: 1.6
                NumberAnimation on shift {
                    id: backGlide
                    running: false
                    from: 0
                    to: page.entranceMs / 6000 * 2  // twice the distance at the start's pace: it slows down
                    duration: page.entranceMs
                    easing.type: Easing.OutQuad
                }
            }
            WaveItem {
                objectName: "frontWave"
                property real shift
                x: -shift * period
                lineWidth: header.width
                width: header.width + period
                height: header.height
                color: Theme.scaffoldBackgroundColor
                heightFactor: 0.75
                phase: 10
                frequency: 1.6
                NumberAnimation on shift {
                    id: frontGlide
                    running: false
                    from: 0
                    to: page.entranceMs / 8000 * 2
                    duration: page.entranceMs
                    easing.type: Easing.OutQuad
                }
            }
        }
        Rectangle {
            id: under
            objectName: "waveBlock"
            y: page.headerHeight - 16
            width: page.width
            height: Math.max(0, page.height - (page.headerHeight - 16))
            color: Theme.scaffoldBackgroundColor
        }
        Item {
            id: holder
            width: page.width
        }
    }
}
