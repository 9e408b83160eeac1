import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Question
import Nuvra.Theme
import Nuvra.Widgets

// One answer as a pressable box: its colours tell whether it is ticked and, once the solution
// shows, whether it is right.
Column {
    id: box

    property string text
    property string secondaryText
    property bool selected: false
    property bool correct: false
    property bool revealed: false
    property bool symbols: false
    property real minHeight: 36
    property real fontScale: 1
    readonly property bool pressable: !revealed
    // Taps closer together than this count once.
    property double lastPress: 0
    signal pressed()

    readonly property color green: "#FF34C759"
    readonly property color red: "#FFFF3B30"
    readonly property color resultColor: correct ? green : red
    readonly property color fill: revealed ? (selected ? resultColor : Theme.cardColor)
                                           : (selected ? Qt.rgba(Theme.colors.primary.r, Theme.colors.primary.g,
                                                                 Theme.colors.primary.b, 200 / 255)
                                                       : Theme.cardColor)
    readonly property color border: revealed ? (selected ? "transparent" : Qt.rgba(resultColor.r, resultColor.g,
                                                                                     resultColor.b, 200 / 255))
                                             : (selected ? "transparent"
                                                         : Qt.rgba(0.62, 0.62, 0.62, Theme.dark ? 200 / 255 : 1))
    readonly property color foreground: selected ? "#FFFFFBFF" : revealed ? resultColor
                                                               : (Theme.dark ? "#FFFFFBFF" : "black")

    spacing: 0
    topPadding: 2
    bottomPadding: 2

    Rectangle {
        objectName: "answerCard"
        width: box.width
        height: Math.max(box.minHeight, row.implicitHeight + 16)
        radius: 8
        color: box.fill
        border.color: box.border
        border.width: box.border.a > 0 ? 1 : 0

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
                color: box.foreground
                path: !box.revealed ? QuestionIcons.dash : box.correct ? QuestionIcons.check : QuestionIcons.cross
            }
            Label {
                width: row.width - (box.symbols ? 20 : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: box.text
                wrapMode: Text.Wrap
                color: box.foreground
                font.family: Theme.text.bodySmall.font.family
                font.pixelSize: Theme.text.bodySmall.font.pixelSize * box.fontScale
            }
        }

        TapHandler {
            enabled: box.pressable
            onTapped: {
                const now = Date.now()
                if (now - box.lastPress <= 300)
                    return
                box.lastPress = now
                box.pressed()
            }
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
        color: box.revealed ? box.resultColor : box.selected ? box.fill : Theme.colors.onSurface
    }
}
