import QtQuick
import Nuvra.Frame

// Shows its content and signals focused() each time its page is on top of the root stack
// again because the page above it was popped. Outside a page route (in a dialog) it never does.
Item {
    id: wrapper

    default property alias child: content.data
    signal focused()

    implicitWidth: content.childrenRect.width
    implicitHeight: content.childrenRect.height

    // Called by the route observer.
    function didPopNext() {
        focused()
    }

    function subscribe() {
        for (let item = wrapper.parent; item; item = item.parent) {
            if (item.isPageRoute === true) {
                RouteObserver.subscribe(wrapper, item.routeId)
                return
            }
        }
    }

    onParentChanged: subscribe()
    Component.onCompleted: subscribe()
    Component.onDestruction: RouteObserver.unsubscribe(wrapper)

    Item {
        id: content
        anchors.fill: parent
    }
}
