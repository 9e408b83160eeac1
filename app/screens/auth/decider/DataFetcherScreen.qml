import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Widgets
import Nuvra.Intl

// The start screen, in the sign-in frame and always light: a progress indicator while the start
// decision runs; the error card when the decision ended at a dialog.
Page {
    id: screen
    objectName: "dataFetcherScreen"

    property string nextRoute
    property var ticketCode: null

    DataFetcherController {
        id: controller
        ticketCode: screen.ticketCode ?? ""
    }

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        AuthBackground {
            anchors.fill: parent
            contentMaxWidth: 450
            animate: true
            // The part reaches the screen and its controller by id.
            // qmllint disable unqualified
            parts: [
                Component {
                    Item {
                        implicitWidth: Math.min(450, screen.width - 32)
                        implicitHeight: controller.endedAtDialog ? errorCard.implicitHeight : progress.implicitHeight

                        BusyIndicator {
                            id: progress
                            objectName: "startProgress"
                            anchors.centerIn: parent
                            // White like the frame's texts: the primary colour is the frame's own.
                            Material.accent: "white"
                            visible: !controller.endedAtDialog
                            running: visible
                        }

                        // Built only when the start ends at a dialog: the first frame shows the
                        // progress indicator alone. Loaded by its address, so that the screen's
                        // own compile leaves the card and its button out too.
                        Loader {
                            id: errorCard
                            width: parent.width
                            active: controller.endedAtDialog
                            source: "qrc:/qt/qml/Nuvra/Widgets/ErrorCard.qml"
                            onLoaded: item.objectName = "startErrorCard"
                        }
                        Binding {
                            target: errorCard.item
                            property: "message"
                            // The cause, as the error dialog names it.
                            value: controller.failureTitle ? Intl.tr(controller.failureTitle, {})
                                                           : qsTr("Der Start wurde abgebrochen.")
                        }
                    }
                }
            ]
            // qmllint enable unqualified
        }
    }

    // After the first build, once per screen.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.start()
    }
}
