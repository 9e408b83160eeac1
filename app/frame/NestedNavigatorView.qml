import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// The StackView of a nested navigator (the home page's, beside its drawer): follows the
// navigator of `provider` and builds each route's page: "/" from `firstPage`, every other
// page from `pages` (page name → Component), or `placeholderPage` when it is not registered;
// a route may bring its own page (the container transform's route does). Pages come and go with
// the fade-through over the page background; a container transform draws its morph itself.
StackView {
    id: stack

    // The nested navigator's state: `navigator`, `depth`, `canPop`, `pop()`.
    property var provider: null
    // The navigator of the pages inside: what they push on and their app bars pop.
    readonly property var navigatorModel: provider ? provider.navigator : null
    property var pages: ({})
    property Component firstPage: null
    property Component placeholderPage: null
    readonly property int transitionMs: 300
    readonly property string firstPageName: "/"

    function hostProperties(routeId: int): var {
        const navigator = stack.provider.navigator
        const name = navigator.pageOf(routeId)
        const properties = Object.assign({}, navigator.propertiesOf(routeId))
        const destination = properties.destination ?? null
        delete properties.destination
        if (name === stack.firstPageName)
            return { routeId: routeId, kind: "page", destination: null, page: stack.firstPage, pageProperties: {} }
        const own = properties.pageComponent ?? null
        const registered = own ?? stack.pages[name]
        return {
            routeId: routeId,
            kind: navigator.kindOf(routeId),
            destination: destination,
            page: registered ?? stack.placeholderPage,
            pageProperties: registered ? properties : { pageName: name, arguments: properties }
        }
    }

    // The kinds of the routes that the running transition moves.
    property string enteringKind
    property string exitingKind

    clip: true
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    Connections {
        target: stack.provider ? stack.provider.navigator : null

        function onPushed(routeId: int, removedBelow: int) {
            const removed = Math.min(removedBelow, stack.depth)
            stack.enteringKind = stack.provider.navigator.kindOf(routeId)
            stack.exitingKind = ""
            const properties = stack.hostProperties(routeId)
            const operation = stack.depth > 0 ? StackView.Transition : StackView.Immediate
            if (removed === 0)
                stack.push(routeHost, properties, operation)
            else
                stack.replace(stack.get(stack.depth - removed), routeHost, properties, operation)
        }

        function onPopped(routeId: int) {
            const top = stack.currentItem as NestedRouteHost
            if (!top || top.routeId !== routeId)
                return
            stack.exitingKind = top.kind
            stack.enteringKind = ""
            stack.pop(StackView.Transition)
        }
    }

    Component.onCompleted: if (provider) provider.navigator.start(firstPageName)

    Component {
        id: routeHost
        NestedRouteHost {}
    }

    // The fade-through: the outgoing page fades out over the first 30 % of the run, then the
    // incoming one fades in and grows from 92 %.
    pushEnter: enteringKind === "openContainer" ? appearAtOnce : fadeThroughIn
    pushExit: enteringKind === "openContainer" ? stayCovered : fadeThroughOut
    replaceEnter: pushEnter
    replaceExit: pushExit
    popEnter: exitingKind === "openContainer" ? stayUncovered : fadeThroughIn
    popExit: exitingKind === "openContainer" ? stayCovered : fadeThroughOut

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
        ParallelAnimation {
            PropertyAction { property: "opacity"; value: 1 }
            PropertyAction { property: "scale"; value: 1 }
        }
    }

    Transition {
        id: fadeThroughIn
        SequentialAnimation {
            PropertyAction { property: "opacity"; value: 0 }
            PropertyAction { property: "scale"; value: 0.92 }
            PauseAnimation { duration: stack.transitionMs * 0.3 }
            ParallelAnimation {
                NumberAnimation { property: "opacity"; to: 1; duration: stack.transitionMs * 0.7; easing.type: Easing.OutCubic }
                NumberAnimation { property: "scale"; to: 1; duration: stack.transitionMs * 0.7; easing.type: Easing.OutCubic }
            }
        }
    }
    Transition {
        id: fadeThroughOut
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.transitionMs * 0.3 }
    }
}
