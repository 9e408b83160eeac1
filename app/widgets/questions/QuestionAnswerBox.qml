import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Questions

// One answer as a box whose colours tell whether it is ticked and, once the solution shows,
// whether it is right. Callers that act on a press set watchesPointer and handle pressed().
Column {
    id: box

    property string text
    property string secondaryText
    property bool selected: false
    property bool correct: false
    property bool revealed: false
    property bool enabled: true
    property bool symbols: false
    property bool watchesPointer: false
    property real minHeight: 36
    property real fontScale: 1
    property real topMargin: 0
    readonly property bool pressable: controller.pressable
    signal pressed()

    topPadding: topMargin
    spacing: 0

    QuestionAnswerBoxController {
        id: controller
        revealed: box.revealed
        correct: box.correct
        selected: box.selected
        enabled: box.enabled
        light: !Theme.dark
        cardColor: Theme.cardColor
        primaryColor: Theme.colors.primary
        defaultTextColor: Theme.colors.onSurface
        onPressed: box.pressed()
    }

    Rectangle {
        objectName: "answerCard"
        width: box.width
        height: Math.max(box.minHeight, row.implicitHeight + 16)
        radius: 8
        color: controller.background
        border.color: controller.border
        border.width: controller.border.a > 0 ? 1 : 0

        Row {
            id: row
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 16
            spacing: 4
            PathIcon {
                visible: box.symbols
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                color: controller.foreground
                path: !box.revealed ? "M5 11h14v2H5z"
                                    : box.correct ? "M9 16.2 4.8 12l-1.4 1.4L9 19 21 7l-1.4-1.4z"
                                                  : "M19 6.4 17.6 5 12 10.6 6.4 5 5 6.4 10.6 12 5 17.6 6.4 19 12 13.4 17.6 19 19 17.6 13.4 12z"
            }
            Label {
                width: row.width - (box.symbols ? 20 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: box.text
                wrapMode: Text.Wrap
                color: controller.foreground
                font.family: Theme.text.bodySmall.font.family
                font.pixelSize: Theme.text.bodySmall.font.pixelSize * box.fontScale
            }
        }

        // The ink response only where a press is possible.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.colors.onSurface
            opacity: tap.pressed ? 0.12 : 0
        }

        TapHandler {
            id: tap
            enabled: box.pressable
            onTapped: controller.tapped()
        }

        // The raw pointer, seen besides the tap: a press survives a small vertical drift.
        PointHandler {
            enabled: box.watchesPointer
            onGrabChanged: (transition, eventPoint) => {
                if (transition === PointerDevice.GrabPassive)
                    controller.pointerDown(eventPoint.scenePosition.y)
                else if (transition === PointerDevice.UngrabPassive)
                    controller.pointerUp(eventPoint.scenePosition.y)
                else if (transition === PointerDevice.CancelGrabPassive)
                    controller.pointerCancelled()
            }
            onPointChanged: controller.pointerMoved(point.scenePosition.y)
        }
    }

    Label {
        visible: box.secondaryText.length > 0
        x: 8
        width: box.width - 8
        topPadding: -2
        opacity: 0.8
        text: box.secondaryText
        wrapMode: Text.Wrap
        font.pixelSize: 12 * box.fontScale
        lineHeight: 1.3
        color: controller.secondaryTextColor
    }
}
