import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Intl
import Nuvra.Widgets
import Nuvra.LearningTab

// "Fortschritt": one coloured card per compartment. A tap opens the card's questions, a long
// press learns them.
Rectangle {
    id: cards

    // What the cards come from: the module page's or the overview's controller (gradeCards,
    // openGradeCard, learnGradeCard).
    required property QtObject controller

    objectName: "gradeCards"
    color: Theme.cardColor
    radius: 12
    implicitHeight: content.height + 16

    Column {
        id: content
        x: 16
        width: parent.width - 32
        topPadding: 16

        Label {
            text: qsTr("Fortschritt")
            font: Theme.text.headlineSmall.font
            color: Theme.colors.onSurface
            bottomPadding: 8
        }

        Repeater {
            model: cards.controller.gradeCards
            delegate: Item {
                id: card
                required property int index
                required property string title
                required property color color
                required property int percentage
                required property int questionCount
                required property bool regular
                required property bool first
                required property bool last

                objectName: "gradeCard" + index
                width: content.width
                height: 64 + (regular ? (last ? 0 : 4) : 12)

                CornerRectangle {
                    width: parent.width
                    height: 64
                    color: card.color
                    topRadius: !card.regular || card.first ? 12 : 4
                    bottomRadius: !card.regular || card.last ? 12 : 4

                    Label {
                        x: 10
                        y: 10
                        text: card.title
                        font.bold: true
                        color: Theme.textOn(card.color)
                    }
                    Label {
                        x: 10
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        text: Intl.trPlural("{amount} Fragen", card.questionCount, { amount: card.questionCount })
                        font.pixelSize: 14
                        color: Theme.textOn(card.color)
                    }
                    Label {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        text: card.percentage + "%"
                        font.pixelSize: 14
                        color: Theme.textOn(card.color)
                    }
                    TapHandler {
                        onTapped: cards.controller.openGradeCard(card.index)
                        onLongPressed: cards.controller.learnGradeCard(card.index)
                    }
                }
            }
        }
    }
}
