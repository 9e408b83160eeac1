import QtQuick
import Nuvra.Frame

// A card that grows out of its place into a page on its nearest navigator, over that
// navigator's area, and shrinks back into the card when the page is closed. While the page is
// open the card's place keeps an empty box of the card's size. The closed builder's item gets
// `openContainer`, the page `closeContainer` (both functions). The page is the navigator view's
// registered `openPageName` when given, else the open builder's: a registered page outlives the
// card, a builder's loses its bindings once the item declaring the builder goes. A page whose card
// can go while it is open (a list rebuilding its cards, the stack replaced under it) is registered.
Item {
    id: container

    property color closedColor
    property color openColor
    property color middleColor: openColor
    property real closedElevation: 0
    property real openElevation: 4
    property real closedRadius: 8
    property Component closedBuilder
    property Component openBuilder
    property string openPageName
    // The registered page's properties, or a function that gives them when the card opens.
    property var openPageProperties: ({})
    property bool tappable: true
    property int transitionDuration: 300
    // The area the page fills: the nearest navigator's view (found when the card opens).
    property Item navigatorArea: null

    // The hideable: an empty box of this size while set, and whether the card shows in place.
    property size placeholderSize: Qt.size(0, 0)
    property bool hasPlaceholder: false
    property bool isVisible: true
    property rect measuredBegin: Qt.rect(0, 0, 0, 0)
    readonly property Item closedContent: closedLoader.item as Item
    readonly property alias closedCard: card
    // Cleared by the engine when the route is destroyed: a route removed without its closing
    // (the stack replaced under it) leaves the card restored. No call is queued from the dying
    // route, whose closure would outlive both it and this card.
    property Item route: null
    onRouteChanged: if (!route) toggleHideable(false)

    implicitWidth: hasPlaceholder ? placeholderSize.width : card.implicitWidth
    implicitHeight: hasPlaceholder ? placeholderSize.height : card.implicitHeight

    function openContainer() {
        if (route)
            return
        const view = Navigation.viewOf(container)
        navigatorArea = view ?? Window.contentItem
        const registered = openPageName !== "" && view && view.pages ? view.pages[openPageName] : undefined
        let properties = {}
        if (registered)
            properties = typeof openPageProperties === "function" ? openPageProperties() : openPageProperties
        takeMeasurements()
        Navigation.push(container, "OpenContainerRoute", {
            container: container,
            pageComponent: ContainerRoutePage.page,
            openPage: registered ?? openBuilder,
            openPageProperties: properties
        }, "openContainer")
    }

    // The card's rectangle in the navigator's area; the card's place keeps its size from now on.
    function takeMeasurements() {
        if (!navigatorArea || !container.visible)
            return
        const corner = container.mapToItem(navigatorArea, 0, 0)
        measuredBegin = Qt.rect(corner.x, corner.y, container.width, container.height)
        placeholderSize = Qt.size(container.width, container.height)
        hasPlaceholder = true
    }

    function toggleHideable(hide) {
        hasPlaceholder = false
        isVisible = !hide
    }

    // The card; while the page is open it is drawn by the route (a live picture of it).
    Rectangle {
        id: card
        width: container.width
        height: container.height
        implicitWidth: closedLoader.implicitWidth
        implicitHeight: closedLoader.implicitHeight
        color: container.closedColor
        radius: container.closedRadius
        clip: true
        opacity: container.hasPlaceholder || !container.isVisible ? 0 : 1

        Loader {
            id: closedLoader
            width: parent.width
            sourceComponent: container.closedBuilder
            onLoaded: {
                if ("openContainer" in item)  // declared, though still undefined
                    item.openContainer = container.openContainer
            }
        }

        TapHandler {
            enabled: container.tappable
            onTapped: container.openContainer()
        }
    }
}
