import QtQuick
import Nuvra.Frame
import Nuvra.Animations

// The page of an open-container route: the morph from the card to the page over a scrim, then
// the page itself. The page item is made once, so it keeps its state through and after the morph.
Item {
    id: route

    // The OpenContainer, untyped: that type names this route, and the two cannot name each other.
    required property var container
    property Component pageComponent
    property real progress: 0
    property Item page: null
    readonly property int routeId: parent && parent.routeId !== undefined ? parent.routeId : -1 // qmllint disable type property

    ContainerTransformAnimation {
        id: morph
        beginRect: route.container.measuredBegin
        endRect: Qt.rect(0, 0, route.width, route.height)
        closedColor: route.container.closedColor
        openColor: route.container.openColor
        closedRadius: route.container.closedRadius
        closedElevation: route.container.closedElevation
        openElevation: route.container.openElevation
        progress: route.progress
    }

    readonly property alias morph: morph
    readonly property bool completed: morph.status === ContainerTransformAnimation.Completed

    Rectangle {
        objectName: "openContainerScrim"
        anchors.fill: parent
        color: route.completed ? "transparent" : morph.scrim
    }

    Rectangle {
        id: surface
        objectName: "openContainerSurface"
        x: route.completed ? 0 : morph.rect.x
        y: route.completed ? 0 : morph.rect.y
        width: route.completed ? route.width : morph.rect.width
        height: route.completed ? route.height : morph.rect.height
        color: route.completed ? route.container.openColor : morph.surface
        radius: route.completed ? 0 : morph.radius
        clip: true

        ShaderEffectSource {
            id: closedSlot
            objectName: "openContainerClosedSlot"
            visible: !route.completed && route.container.hasPlaceholder
            sourceItem: visible ? route.container.closedCard : null
            live: true
            width: morph.beginRect.width
            height: morph.beginRect.height
            transformOrigin: Item.TopLeft
            scale: morph.beginRect.width > 0 ? surface.width / morph.beginRect.width : 1
            opacity: morph.closedOpacity
        }

        Item {
            id: openSlot
            width: route.width
            height: route.height
            transformOrigin: Item.TopLeft
            scale: route.completed || route.width <= 0 ? 1 : surface.width / route.width
            opacity: route.completed ? 1 : morph.openOpacity
        }
    }

    NumberAnimation {
        id: run
        target: route
        property: "progress"
        onFinished: {
            if (route.progress >= 1) {
                morph.status = ContainerTransformAnimation.Completed
                route.container.toggleHideable(true)
            } else {
                morph.status = ContainerTransformAnimation.Dismissed
                route.container.toggleHideable(false)
                route.container.route = null
            }
        }
    }

    function runTo(target) {
        run.stop()
        run.from = progress
        run.to = target
        run.duration = route.container.transitionDuration * Math.abs(target - progress)
        morph.status = target > progress ? ContainerTransformAnimation.Forward : ContainerTransformAnimation.Reverse
        run.start()
    }

    // The close action handed to the page: pops the route through the navigator.
    function closeContainer() {
        RootNavigator.pop()
    }

    Connections {
        target: RootNavigator
        function onPopped(routeId: int) {
            if (routeId !== route.routeId)
                return
            closeAfterLayout.start()
        }
    }

    // The source page is laid out again before the card is measured.
    Timer {
        id: closeAfterLayout
        interval: 0
        onTriggered: {
            route.container.takeMeasurements()
            route.runTo(0)
        }
    }

    Component.onCompleted: {
        container.route = route
        page = container.openBuilder ? container.openBuilder.createObject(openSlot, { width: Qt.binding(() => openSlot.width),
                                                                                      height: Qt.binding(() => openSlot.height) })
                                     : null
        if (page && "closeContainer" in page)
            page.closeContainer = route.closeContainer
        runTo(1)
    }
}
