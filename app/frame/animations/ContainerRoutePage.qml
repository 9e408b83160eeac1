pragma Singleton
import QtQuick

// The page of every open-container route. It is made here, not in the card, so that the route
// keeps working when the card that opened it is destroyed. Loaded by name: the route's file
// imports this module.
QtObject {
    readonly property Component page: Qt.createComponent("OpenContainerRoute.qml")
}
