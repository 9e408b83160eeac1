import QtQuick
import Nuvra.Frame

// One route of the root stack: builds its page from the route's parameters.
Item {
    id: host

    required property int routeId
    required property string kind
    required property string curve
    required property Component page
    required property var pageProperties
    readonly property bool isPageRoute: true
    property Item pageItem: null

    Component.onCompleted: {
        pageItem = page.createObject(host, pageProperties)
        if (!pageItem) {
            console.warn("page of route", routeId, "could not be built:", page.errorString())
            return
        }
        pageItem.width = Qt.binding(() => host.width)
        pageItem.height = Qt.binding(() => host.height)
        // A page's completed() signal ends its route; a container's "completed" state is no signal.
        if (typeof pageItem.completed === "function")
            pageItem.completed.connect(() => RootNavigator.complete(host.routeId))
    }
}
