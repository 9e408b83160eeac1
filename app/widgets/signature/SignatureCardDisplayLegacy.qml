import QtQuick
import Nuvra.Signature
import Nuvra.Widgets

// A lesson signature shown read-only: the stored picture of the image record, if it has a file.
SignatureCard {
    id: display

    // An Image record as the lesson pages hold it: { id, address } (address empty without a file).
    property var image: null

    SimpleNetworkImage {
        objectName: "signatureNetworkImage"
        anchors.fill: parent
        visible: !!display.image && !!display.image.address
        address: visible ? display.image.address : ""
        fillMode: Image.PreserveAspectFit
    }
}
