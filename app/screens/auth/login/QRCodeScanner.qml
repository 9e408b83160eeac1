import QtQuick
import QtQuick.Controls
import QtMultimedia
import Nuvra.Auth
import Nuvra.Theme
import Nuvra.Widgets

// The camera page that reads a QR code: black, the live preview cropped to cover it under the
// scan frame; the first code that suits the scan goes to `resultCallback` and the page closes.
Page {
    id: page
    objectName: "qrCodeScanner"

    // 0: a ticket link, 1: a barrier module, 2: learners' codes (the page stays open).
    property int scannerType: 0
    property var resultCallback: null
    // Set by the container the page grows out of; without one the navigator closes it.
    property var closeContainer
    readonly property alias controller: controller

    // Leaves through the navigator the page stands on (a nested one on the debug screen).
    function leave() {
        if (page.closeContainer)
            page.closeContainer()
        else if (scannerBar.navigator)
            scannerBar.navigator.pop()
        else
            AppNavigator.pop()
    }

    background: Rectangle { color: "black" }

    QrCodeScannerController {
        id: controller
        scannerType: page.scannerType
        videoOutput: preview
        onAccepted: text => {
            if (page.resultCallback)
                page.resultCallback(text)
            if (page.scannerType !== 2)
                page.leave()
        }
    }

    VideoOutput {
        id: preview
        objectName: "qrScannerPreview"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        visible: controller.scanning
    }

    BusyIndicator {
        objectName: "qrScannerStarting"
        anchors.centerIn: parent
        visible: !controller.scanning
        running: visible
    }

    // Dark outside a centred square of 150, its corners marked in the primary colour. Fixed sizes
    // around anchors alone: a binding on the overlay's size would run again while the page is
    // taken down and its ids are gone.
    Item {
        objectName: "qrScannerOverlay"
        anchors.fill: parent
        visible: controller.scanning
        clip: true

        // The shade is the border of a frame far larger than any window.
        Rectangle {
            readonly property real reach: 8000
            anchors.centerIn: parent
            width: 150 + 2 * reach
            height: width
            color: "transparent"
            border.width: reach
            border.color: Qt.rgba(0, 0, 0, 0.5)
        }

        Item {
            anchors.centerIn: parent
            width: 150
            height: 150
            // Each corner's two bars: x, y, width, height.
            Repeater {
                model: [[0, 0, 30, 12], [0, 0, 12, 30], [120, 0, 30, 12], [138, 0, 12, 30],
                        [0, 138, 30, 12], [0, 120, 12, 30], [120, 138, 30, 12], [138, 120, 12, 30]]
                Rectangle {
                    required property var modelData
                    x: modelData[0]
                    y: modelData[1]
                    width: modelData[2]
                    height: modelData[3]
                    color: Theme.colors.primary
                }
            }
        }
    }

    SimpleAppBar {
        id: scannerBar
        anchors.top: parent.top
        width: parent.width
        title: page.title.length > 0 ? page.title : qsTr("Code scannen")
        centerTitle: true
        lightForeground: true
        backgroundColor: "transparent"
        backAction: () => page.leave()
    }
}
