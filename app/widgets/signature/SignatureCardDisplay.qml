import QtQuick
import Nuvra.Signature
import Nuvra.Widgets

// A signature shown read-only: the bytes when given, else the stored picture at the address.
SignatureCard {
    id: display

    property var imageUrl: null
    property var imageBytes: null
    property bool editable: false

    enabled: editable

    SignatureBytesImage {
        anchors.fill: parent
        visible: display.imageBytes !== null && display.imageBytes !== undefined
        bytes: visible ? display.imageBytes : null
    }
    SimpleNetworkImage {
        objectName: "signatureNetworkImage"
        anchors.fill: parent
        visible: !(display.imageBytes) && !!display.imageUrl
        address: visible ? display.imageUrl : ""
        fillMode: Image.PreserveAspectFit
    }
}
