import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import Nuvra.Widgets

// The intro for a signed-out user; "Weiter" completes the route, whose action opens the ticket sign-in.
Page {
    id: screen
    objectName: "splashScreen"

    signal completed()

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        AuthBackground {
            id: frame
            anchors.fill: parent
            contentMaxWidth: 450
            animate: true
            alignment: frame.wide ? Qt.AlignVCenter : undefined
            parts: [
                Component {
                    NextCard {
                        wide: frame.wide
                        nextAction: () => screen.completed()
                    }
                }
            ]
        }
    }
}
