import QtQuick
import Nuvra.Signature

// A picture from bytes in memory, scaled to fit without cropping.
Image {
    property var bytes: null

    objectName: "signatureBytesImage"
    fillMode: Image.PreserveAspectFit
    source: bytes ? SignatureImages.dataUrl(bytes) : ""
    cache: false
}
