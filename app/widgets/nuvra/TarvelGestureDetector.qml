import QtQuick

// Reports vertical drags over its content, and nothing else.
Item {
    id: detector

    default property alias content: holder.data

    signal dragStarted
    signal dragUpdated(real deltaY)
    signal dragEnded(real velocityY)

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item { id: holder; anchors.fill: parent }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        property real lastY: 0
        onActiveChanged: {
            if (active) {
                lastY = 0
                detector.dragStarted()
            } else {
                detector.dragEnded(centroid.velocity.y)
            }
        }
        onTranslationChanged: {
            detector.dragUpdated(translation.y - lastY)
            lastY = translation.y
        }
    }
}
