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

    // 0: a ticket link, 1: a barrier module.
    property int scannerType: 0
    property var resultCallback: null
    // Set by the container the page grows out of; without one the navigator closes it.
    property var closeContainer

    function leave() {
        if (page.closeContainer)
            page.closeContainer()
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
        readonly property real left: (width - side) / 2
        readonly property real top: (height - side) / 2
        readonly property color shade: Qt.rgba(0, 0, 0, 0.5)

        Rectangle { x: 0; y: 0; width: parent.width; height: overlay.top; color: overlay.shade }
        Rectangle { x: 0; y: overlay.top + overlay.side; width: parent.width; height: parent.height - y; color: overlay.shade }
        Rectangle { x: 0; y: overlay.top; width: overlay.left; height: overlay.side; color: overlay.shade }
        Rectangle { x: overlay.left + overlay.side; y: overlay.top; width: parent.width - x; height: overlay.side; color: overlay.shade }

        Repeater {
            model: 4
            Item {
                required property int index
                readonly property bool right: index % 2 === 1
                readonly property bool bottom: index >= 2
                x: right ? overlay.left + overlay.side - overlay.markLength : overlay.left
                y: bottom ? overlay.top + overlay.side - overlay.markLength : overlay.top
                width: overlay.markLength
                height: overlay.markLength
                Rectangle {
                    x: 0
                    y: parent.bottom ? parent.height - overlay.markWidth : 0
                    width: parent.width
                    height: overlay.markWidth
                    color: Theme.colors.primary
                }
                Rectangle {
                    x: parent.right ? parent.width - overlay.markWidth : 0
                    y: 0
                    width: overlay.markWidth
                    height: parent.height
                    color: Theme.colors.primary
                }
            }
        }
    }

    SimpleAppBar {
        anchors.top: parent.top
        width: parent.width
        // German in every language.
        title: "Code scannen"
        centerTitle: true
        lightForeground: true
        backgroundColor: "transparent"
        backAction: () => page.leave()
    }
}
