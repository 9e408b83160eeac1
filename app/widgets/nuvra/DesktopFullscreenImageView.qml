import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.WidgetSupport

// A full-window page of one picture; a tap on the picture closes it.
Page {
    id: page

    property string address
    property string alternatingAddress
    // The picture's size in pixels; 0 when not given.
    property int pictureWidth: 0
    property int pictureHeight: 0
    property string heroTag: "question_image"
    // The address is an app asset's URL, read as it is rather than through the picture cache.
    property bool fromAssets: false

    readonly property color background_: Widgets.blend(Theme.colors.surfaceTint, Theme.colors.surface, 0.11)

    objectName: "desktopFullscreenImageView"
    background: Rectangle { color: page.background_ }

    header: SimpleAppBar {
        id: bar
        centerTitle: true
        backgroundColor: page.background_
        title: ""
        Label {
            objectName: "fullscreenImageTitle"
            visible: page.title.length > 0
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Math.max(0, bar.width - 250))
            text: page.title
            font.pixelSize: 22
            lineHeight: 1
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
        }
    }

    SimpleInkWell {
        id: well
        objectName: "fullscreenImageWell"
        anchors.centerIn: parent
        interactive: true
        width: page.pictureWidth > 0 ? page.pictureWidth : page.width
        height: page.pictureHeight > 0 ? page.pictureHeight : page.height
        onTapped: bar.navigator ? bar.navigator.pop() : undefined

        Hero {
            id: hero
            objectName: "fullscreenImageHero"
            tag: page.heroTag
            anchors.fill: parent
            SimpleNetworkImage {
            objectName: "fullscreenImage"
            anchors.fill: parent
            address: page.address
            alternatingAddress: page.alternatingAddress
            sourceFactory: page.fromAssets ? text => text : null
            fillMode: Image.PreserveAspectFit
            aspectRatio: page.pictureWidth > 0 && page.pictureHeight > 0 ? page.pictureWidth / page.pictureHeight : 0
            }
        }
    }

    StackView.onActivating: hero.arrive()
    StackView.onDeactivating: hero.leave()
}
