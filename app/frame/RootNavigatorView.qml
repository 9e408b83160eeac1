import QtQuick
import Nuvra.Frame
import QtQuick.Controls

// The root StackView: follows RootNavigator and builds each route's page from `pages`
// (page name → Component); a page that is not registered is shown by its placeholder.
StackView {
    id: stack

    property var pages: ({})
    // Before a route that `pages` lacks shows its placeholder: the handler may complete `pages`.
    signal pageMissing(string name)
    // What the pages' back arrows pop: the navigator, never this view.
    readonly property var navigatorModel: RootNavigator
    property string initialRoute: "NavigationRoute.fetcher"

    // The kinds and curves of the routes that the running transition moves.
    property string enteringKind
    property string enteringCurve
    property string exitingKind
    property string exitingCurve
    readonly property int transitionMs: 300

    function hostProperties(routeId) {
        const name = RootNavigator.pageOf(routeId)
        const properties = RootNavigator.propertiesOf(routeId)
        // A route may bring its own page (the container transform's route does).
        const own = properties.pageComponent // qmllint disable type property
        if (!own && !stack.pages[name])
            stack.pageMissing(name)
        const registered = own ?? stack.pages[name]
        return {
            routeId: routeId,
            kind: RootNavigator.kindOf(routeId),
            curve: RootNavigator.curveOf(routeId),
            page: registered ?? placeholderPage,
            pageProperties: registered ? properties : { pageName: name, arguments: properties }
        }
    }

    function easing(curve) {
        return curve === "easeInOutCirc" ? Easing.InOutCirc : Easing.Bezier
    }

    Connections {
        target: RootNavigator

        function onPushed(routeId: int, removedBelow: int) {
            const removed = Math.min(removedBelow, stack.depth)
            const top = stack.currentItem as RouteHost
            stack.exitingKind = top ? top.kind : ""
            stack.enteringKind = RootNavigator.kindOf(routeId)
            stack.enteringCurve = RootNavigator.curveOf(routeId)
            const animated = RootNavigator.transitionDurationOf(routeId) > 0 && stack.depth > 0
            const properties = stack.hostProperties(routeId)
            if (removed === 0)
                stack.push(routeHost, properties, animated ? StackView.PushTransition : StackView.Immediate)
            else
                stack.replace(stack.get(stack.depth - removed), routeHost, properties,
                              animated ? StackView.ReplaceTransition : StackView.Immediate)
        }

        function onPopped(routeId: int) {
            const top = stack.currentItem as RouteHost
            if (!top || top.routeId !== routeId)
                return
            stack.exitingKind = top.kind
            stack.exitingCurve = top.curve
            const below = stack.get(stack.depth - 2) as RouteHost
            stack.enteringKind = below ? below.kind : ""
            stack.pop(StackView.PopTransition)
        }
    }

    Component.onCompleted: RootNavigator.start(initialRoute)

    Component {
        id: routeHost
        RouteHost {}
    }

    Component {
        id: placeholderPage
        PlaceholderPage {}
    }

    // A fade route's page fades along its curve and stays still while covered; the other
    // routes zoom, as the standard page route does on the desktop.
    // An open-container route draws its morph itself, over the page it covers.
    pushEnter: enteringKind === "openContainer" ? appearAtOnce : enteringKind === "fade" ? fadeIn : zoomIn
    pushExit: enteringKind === "openContainer" || exitingKind === "fade" ? stayCovered : zoomCovered
    replaceEnter: pushEnter
    replaceExit: pushExit
    popEnter: exitingKind === "openContainer" || enteringKind === "fade" ? stayUncovered : zoomUncovered
    popExit: exitingKind === "openContainer" ? stayCovered : exitingKind === "fade" ? fadeOut : zoomOut

    Transition {
        id: fadeIn
        NumberAnimation {
            property: "opacity"; from: 0; to: 1; duration: stack.transitionMs
            easing.type: stack.easing(stack.enteringCurve); easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }
    Transition {
        id: fadeOut
        NumberAnimation {
            property: "opacity"; from: 1; to: 0; duration: stack.transitionMs
            easing.type: stack.easing(stack.exitingCurve); easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
        }
    }
    Transition {
        id: appearAtOnce
        PropertyAction { property: "opacity"; value: 1 }
    }
    Transition {
        id: stayCovered
        PauseAnimation { duration: stack.transitionMs }
    }
    Transition {
        id: stayUncovered
        PropertyAction { property: "opacity"; value: 1 }
    }
    Transition {
        id: zoomIn
        NumberAnimation { property: "scale"; from: 0.85; to: 1; duration: stack.transitionMs; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.transitionMs / 3 }
    }
    Transition {
        id: zoomCovered
        NumberAnimation { property: "scale"; from: 1; to: 1.05; duration: stack.transitionMs; easing.type: Easing.OutCubic }
    }
    Transition {
        id: zoomUncovered
        NumberAnimation { property: "scale"; from: 1.05; to: 1; duration: stack.transitionMs; easing.type: Easing.OutCubic }
        PropertyAction { property: "opacity"; value: 1 }
    }
    Transition {
        id: zoomOut
        NumberAnimation { property: "scale"; from: 1; to: 0.85; duration: stack.transitionMs; easing.type: Easing.InCubic }
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.transitionMs }
    }
}
