import QtQuick
import Nuvra.Frame
import Nuvra.Animations

// The page of an open-container route: the morph from the card to the page over a scrim, then
// the page itself. The page item is made once, so it keeps its state through and after the morph.
// The card may go while the page is open (its list rebuilt): the route then keeps the card's
// last looks and closes into its last place.
Item {
    id: route

    // The OpenContainer, as an Item: that type names this route, and the two cannot name each
    // other. Null once the card is destroyed.
    required property Item container
    property Component pageComponent
    // The page and its properties: a registered page, or the card's open builder.
    required property Component openPage
    property var openPageProperties: ({})
    property real progress: 0
    property Item page: null
    readonly property int routeId: parent && parent.routeId !== undefined ? parent.routeId : -1 // qmllint disable type property
    // The navigator the route was pushed on.
    property var navigator: null

    // The card's looks, taken when the route opens.
    property color closedColor
    property color openColor
    property real closedRadius: 8
    property real closedElevation: 0
    property real openElevation: 4
    property int transitionDuration: 300
    property rect beginRect

    ContainerTransformAnimation {
        id: morph
        beginRect: route.beginRect
        endRect: Qt.rect(0, 0, route.width, route.height)
        closedColor: route.closedColor
        openColor: route.openColor
        closedRadius: route.closedRadius
        closedElevation: route.closedElevation
        openElevation: route.openElevation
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
        color: route.completed ? route.openColor : morph.surface
        radius: route.completed ? 0 : morph.radius
        clip: true

        ShaderEffectSource {
            id: closedSlot
            objectName: "openContainerClosedSlot"
            visible: !route.completed && route.container !== null && route.container.hasPlaceholder // qmllint disable type
            sourceItem: visible ? route.container.closedCard : null // qmllint disable type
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
            const card = route.container
            if (route.progress >= 1) {
                morph.status = ContainerTransformAnimation.Completed
                if (card)
                    card.toggleHideable(true)
            } else {
                morph.status = ContainerTransformAnimation.Dismissed
                if (card) {
                    card.toggleHideable(false)
                    card.route = null
                }
            }
        }
    }

    function runTo(target) {
        run.stop()
        run.from = progress
        run.to = target
        run.duration = route.transitionDuration * Math.abs(target - progress)
        morph.status = target > progress ? ContainerTransformAnimation.Forward : ContainerTransformAnimation.Reverse
        run.start()
    }

    // The close action handed to the page: pops the route through its navigator.
    function closeContainer() {
        if (route.navigator)
            route.navigator.pop()
    }

    Connections {
        target: route.navigator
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
            const card = route.container
            if (card) {
                card.takeMeasurements()
                route.beginRect = card.measuredBegin
            }
            route.runTo(0)
        }
    }

    Component.onCompleted: {
        const card = container
        navigator = Navigation.of(card)
        closedColor = card.closedColor
        openColor = card.openColor
        closedRadius = card.closedRadius
        closedElevation = card.closedElevation
        openElevation = card.openElevation
        transitionDuration = card.transitionDuration
        beginRect = card.measuredBegin
        card.route = route
        const properties = Object.assign({ width: Qt.binding(() => openSlot.width),
                                           height: Qt.binding(() => openSlot.height) }, openPageProperties)
        page = openPage ? openPage.createObject(openSlot, properties) : null
        if (page && "closeContainer" in page)
            page.closeContainer = route.closeContainer
        runTo(1)
    }
}
