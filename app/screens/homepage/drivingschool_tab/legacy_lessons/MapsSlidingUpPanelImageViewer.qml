import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Widgets
import Nuvra.LegacyLessons

// The photos of a lesson's place and vehicles, each under its title; a tap opens them all in the
// gallery at the tapped one (the gallery runs over the addresses reversed, paging backwards).
ColumnLayout {
    id: viewer

    // [{ title, address }], in display order.
    property var images: []

    spacing: 8

    function openGallery(index) {
        const addresses = viewer.images.map(image => image.address).reverse()
        Navigation.push(viewer, "PhotoGallery", { addresses: addresses, reverse: true,
                                                        initialIndex: viewer.images.length - index - 1 })
    }

    Repeater {
        model: viewer.images
        ColumnLayout {
            id: entry
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: entry.modelData.title
                wrapMode: Text.Wrap
            }
            SimpleInkWell {
                objectName: "image_" + (viewer.images.length - entry.index - 1)
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                interactive: true
                onTapped: viewer.openGallery(entry.index)
                SimpleNetworkImage {
                    anchors.fill: parent
                    address: entry.modelData.address
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    }
}
