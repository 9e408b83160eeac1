import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import Nuvra.Widgets

// The page of a build that is too old; only another navigation leaves it.
Page {
    id: screen
    objectName: "updateAppScreen"

    // Only the first build animates.
    property bool animateEntrance: false

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        AuthBackground {
            anchors.fill: parent
            contentMaxWidth: 450
            animate: screen.animateEntrance
            endAction: () => screen.animateEntrance = false
            parts: [
                Component { UpdateCard {} }
            ]
        }
    }
}
