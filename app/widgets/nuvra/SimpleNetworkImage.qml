import QtQuick
import Nuvra.Theme
import Nuvra.WidgetSupport

// A remote picture through the picture cache: the BlurHash placeholder while it loads, a 400 ms
// fade, the error picture when it cannot be had, and the common beat for a pair of pictures.
// With sourceFactory the picture is read through it instead (the app's assets).
Item {
    id: view

    property string address
    property string alternatingAddress
    property string blurHash
    property int fillMode: Image.PreserveAspectFit
    // Width / height of the picture, for the placeholder's shape; 0 when unknown.
    property real aspectRatio: 0
    property var sourceFactory: null

    readonly property bool showsAlternate: alternatingAddress.length > 0 && !NetworkImages.alternation
    readonly property Image shownImage: showsAlternate ? second : first
    readonly property bool ready: shownImage.status === Image.Ready
    readonly property bool failed: shownImage.status === Image.Error

    function sourceOf(text) {
        const factory = sourceFactory
        if (factory)
            return factory(text)
        return NetworkImages.source(text)
    }

    implicitWidth: aspectRatio > 0 ? implicitHeight * aspectRatio : first.implicitWidth
    implicitHeight: first.implicitHeight > 0 ? first.implicitHeight : 200

    Image {
        id: placeholder
        objectName: "blurHashPlaceholder"
        readonly property real boxRatio: view.height > 0 ? view.width / view.height : 1
        anchors.centerIn: parent
        // Stretched over the box, in the picture's shape when it is known.
        width: view.aspectRatio > 0 && view.aspectRatio < boxRatio ? view.height * view.aspectRatio : view.width
        height: view.aspectRatio > 0 && view.aspectRatio > boxRatio ? view.width / view.aspectRatio : view.height
        source: NetworkImages.blurHashSource(view.blurHash)
        fillMode: Image.Stretch
        smooth: true
        asynchronous: true
        opacity: view.ready ? 0 : 1
        visible: view.blurHash.length > 0
        Behavior on opacity { NumberAnimation { duration: 400 } }

        PathIcon {
            objectName: "imageErrorIcon"
            anchors.centerIn: parent
            visible: view.failed
            path: Icons.errorOutline
            size: 30
            color: Theme.colors.error
            opacity: 0.75
        }
    }

    Image {
        id: first
        objectName: "networkImage"
        anchors.fill: parent
        source: view.address.length > 0 ? view.sourceOf(view.address) : ""
        fillMode: view.fillMode
        asynchronous: true
        visible: !view.showsAlternate
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
        onStatusChanged: if (status === Image.Error && view.blurHash.length > 0) console.debug("picture not loaded:", view.address)
    }

    // The pair's second picture, loaded beside the first, so the beat never waits for a load.
    Image {
        id: second
        objectName: "alternatingNetworkImage"
        anchors.fill: parent
        source: view.alternatingAddress.length > 0 ? view.sourceOf(view.alternatingAddress) : ""
        fillMode: view.fillMode
        asynchronous: true
        visible: view.showsAlternate
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 400 } }
    }
}
