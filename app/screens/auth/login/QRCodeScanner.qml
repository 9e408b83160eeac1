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

    // Dark outside a centred square of 150, its corners marked in the primary colour.
    Item {
        id: overlay
        objectName: "qrScannerOverlay"
        anchors.fill: parent
        visible: controller.scanning
        readonly property real side: 150
        readonly property real markLength: 30
        readonly property real markWidth: 12
        readonly property real squareLeft: (width - side) / 2
        readonly property real squareTop: (height - side) / 2
        readonly property color shade: Qt.rgba(0, 0, 0, 0.5)

        Rectangle { x: 0; y: 0; width: parent.width; height: overlay.squareTop; color: overlay.shade }
        Rectangle { x: 0; y: overlay.squareTop + overlay.side; width: parent.width; height: parent.height - y; color: overlay.shade }
        Rectangle { x: 0; y: overlay.squareTop; width: overlay.squareLeft; height: overlay.side; color: overlay.shade }
        Rectangle { x: overlay.squareLeft + overlay.side; y: overlay.squareTop; width: parent.width - x; height: overlay.side; color: overlay.shade }

        Repeater {
            model: 4
            Item {
                required property int index
                readonly property bool atRight: index % 2 === 1
                readonly property bool atBottom: index >= 2
                x: atRight ? overlay.squareLeft + overlay.side - overlay.markLength : overlay.squareLeft
                y: atBottom ? overlay.squareTop + overlay.side - overlay.markLength : overlay.squareTop
                width: overlay.markLength
                height: overlay.markLength
                Rectangle {
                    x: 0
                    y: parent.atBottom ? parent.height - overlay.markWidth : 0
                    width: parent.width
                    height: overlay.markWidth
                    color: Theme.colors.primary
                }
                Rectangle {
                    x: parent.atRight ? parent.width - overlay.markWidth : 0
                    y: 0
                    width: overlay.markWidth
                    height: parent.height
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
