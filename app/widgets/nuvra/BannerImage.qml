import QtQuick

// A banner picture by its asset path. Our pictures are drawings shipped beside the module; a
// path names the picture by its file stem.
Image {
    property string path

    readonly property string stem: path.replace(/^.*\//, "").replace(/\.[^.]*$/, "")

    source: stem.length > 0 ? Qt.resolvedUrl("assets/banner/" + stem + ".svg") : ""
    sourceSize.width: 568
    fillMode: Image.PreserveAspectFit
    asynchronous: false
}
