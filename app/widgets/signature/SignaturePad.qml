import QtQuick
import Nuvra.Signature
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Widgets

// The signature being written on the hardware pad, mirrored as it comes, with the pad's confirm,
// cancel and retry as buttons below.
ColumnLayout {
    id: pad

    property string customText
    property var imageNotifier: null

    signal signature(var imageNotifier, var bytes)
    signal select(string signerId)

    spacing: 4

    SignaturePadController {
        id: controller
        customText: pad.customText
        onSignature: bytes => pad.signature(pad.imageNotifier, bytes)
        onSelect: signerId => pad.select(signerId)
        onFailed: failure => DialogExtension.handle(failure)
    }
    Component.onCompleted: controller.start()

    CoordinatePainter {
        objectName: "signaturePadMirror"
        Layout.fillWidth: true
        Layout.preferredHeight: controller.areaWidth > 0 ? width * controller.areaHeight / controller.areaWidth : 0
        points: controller.points
        xResolution: controller.xResolution
        maxGap: 20
    }

    component PadButton: ToolButton {
        id: padButton
        property string iconPath
        contentItem: PathIcon { path: padButton.iconPath; size: 24; color: "black" }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        PadButton {
            objectName: "signaturePadConfirm"
            iconPath: SignatureIcons.check
            onClicked: controller.confirm()
        }
        PadButton {
            objectName: "signaturePadCancel"
            iconPath: SignatureIcons.cancel
            onClicked: controller.cancel()
        }
        PadButton {
            objectName: "signaturePadRetry"
            iconPath: SignatureIcons.retry
            onClicked: controller.retry()
        }
    }
}
