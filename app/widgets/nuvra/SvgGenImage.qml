import QtQuick

// An SVG asset of the app as a vector picture, fitted into its box and centred.
Image {
    property string path

    source: path.length > 0 ? Qt.resolvedUrl(path) : ""
    fillMode: Image.PreserveAspectFit
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    sourceSize.width: width > 0 ? width : undefined
    sourceSize.height: height > 0 ? height : undefined
}
