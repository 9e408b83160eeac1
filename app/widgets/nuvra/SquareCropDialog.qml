import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The 1:1 crop: the picture moves and zooms under a square frame; "Bestätigen" reports the
// zoom and the picture's offset (in units of the frame's side).
ModalDialog {
    id: crop

    property url source
    property size pictureSize
    // zoom => { x, y }: how far the picture may move either way.
    property var maxOffset: null
    property real zoom: 1
    property point offset: Qt.point(0, 0)

    signal confirmed(real zoom, point offset)

    objectName: "squareCropDialog"
    implicitWidth: 420

    function clampOffset(x, y) {
        const limit = maxOffset ? maxOffset(zoom) : Qt.point(0, 0)
        offset = Qt.point(Math.max(-limit.x, Math.min(limit.x, x)), Math.max(-limit.y, Math.min(limit.y, y)))
    }

    onOpened: {
        zoom = 1
        offset = Qt.point(0, 0)
    }
    onZoomChanged: clampOffset(offset.x, offset.y)

    contentItem: ColumnLayout {
        spacing: 16
        Item {
            id: frame
            objectName: "cropFrame"
            Layout.preferredWidth: 300
            Layout.preferredHeight: 300
            Layout.alignment: Qt.AlignHCenter
            clip: true

            // At zoom 1 the picture's shorter side fills the frame.
            readonly property real pixelScale: crop.pictureSize.width > 0
                ? frame.width / Math.min(crop.pictureSize.width, crop.pictureSize.height) * crop.zoom : 1
            Image {
                objectName: "cropPicture"
                source: crop.source
                width: crop.pictureSize.width * frame.pixelScale
                height: crop.pictureSize.height * frame.pixelScale
                x: (frame.width - width) / 2 + crop.offset.x * frame.width
                y: (frame.height - height) / 2 + crop.offset.y * frame.height
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: "white"
                border.width: 2
            }
            DragHandler {
                id: move
                target: null
                property point startOffset
                onActiveChanged: if (active) startOffset = crop.offset
                onTranslationChanged: crop.clampOffset(startOffset.x + translation.x / frame.width,
                                                       startOffset.y + translation.y / frame.height)
            }
            WheelHandler {
                onWheel: event => crop.zoom = Math.max(1, Math.min(4, crop.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)))
            }
        }
        Slider {
            objectName: "cropZoom"
            Layout.fillWidth: true
            from: 1
            to: 4
            value: crop.zoom
            onMoved: crop.zoom = value
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "cropCancelButton"
                flat: true
                text: qsTr("Abbrechen")
                onClicked: crop.close()
            }
            Button {
                objectName: "cropConfirmButton"
                flat: true
                text: qsTr("Bestätigen")
                onClicked: {
                    crop.close()
                    crop.confirmed(crop.zoom, crop.offset)
                }
            }
        }
    }
}
