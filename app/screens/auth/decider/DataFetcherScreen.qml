import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets

// The start screen: a progress indicator while the start decision runs; the error card when the
// decision ended at a dialog.
Page {
    id: screen
    objectName: "dataFetcherScreen"

    property string nextRoute
    property var ticketCode: null

    DataFetcherController {
        id: controller
        ticketCode: screen.ticketCode ?? ""
    }

    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    Item {
        anchors.centerIn: parent
        width: Math.min(450, screen.width - 32)
        height: controller.endedAtDialog ? errorCard.implicitHeight : progress.implicitHeight

        BusyIndicator {
            id: progress
            objectName: "startProgress"
            anchors.centerIn: parent
            visible: !controller.endedAtDialog
            running: visible
        }

        ErrorCard {
            id: errorCard
            objectName: "startErrorCard"
            width: parent.width
            visible: controller.endedAtDialog
            message: qsTr("Der Start wurde abgebrochen.")
        }
    }

    // After the first build, once per screen.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.start()
    }
}
