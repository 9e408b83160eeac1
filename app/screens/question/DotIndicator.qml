import QtQuick
import Nuvra.Question

// The session's pages as dots: grey while open, green when right, red when wrong.
Item {
    id: indicator

    property int count: 0
    property real offset: 0
    property var states: []

    implicitWidth: dots.width
    implicitHeight: dots.height

    DotIndicatorModel {
        id: dots
        count: indicator.count
        offset: indicator.offset
        states: indicator.states
    }

    Repeater {
        model: dots
        delegate: Rectangle {
            required property real centerX
            required property real dotScale
            required property int answerState
            objectName: "pageDot"
            width: 8 * dotScale
            height: 8 * dotScale
            radius: 8 * dotScale
            x: centerX - width / 2
            y: (indicator.height - height) / 2
            color: answerState === 0 ? "#FF34C759" : answerState === 1 ? "#FFFF3B30" : "#FF9E9E9E"
        }
    }
}
