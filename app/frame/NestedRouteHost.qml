import QtQuick

// One route of a nested navigator: builds its page, and is the destination scope of the pages
// below it when its route carries a destination (see Destinations.of).
Item {
    id: host

    required property int routeId
    required property string kind
    required property var destination
    required property Component page
    required property var pageProperties
    readonly property bool isDestinationProvider: destination !== null
    property Item pageItem: null

    Component.onCompleted: {
        if (!page)
            return
        pageItem = page.createObject(host, pageProperties)
        if (!pageItem) {
            console.warn("page of nested route", routeId, "could not be built:", page.errorString())
            return
        }
        pageItem.width = Qt.binding(() => host.width)
        pageItem.height = Qt.binding(() => host.height)
    }
}
