import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Question
import Nuvra.Frame
import Nuvra.Animations
import Nuvra.LearningTab

// "Themen": the module's topics as coloured cards in the chosen order, a new grid fading in when
// the order or the answers change; the exam button and the practice button (a tap learns one
// topic drawn at random, a long press all of them in this order); "Themenliste" opens the page.
Rectangle {
    id: card

    required property ExamModelScreenController controller

    objectName: "topicsCard"
    color: Theme.cardColor
    radius: 12
    implicitHeight: content.height

    ExamModelsSelectionController {
        id: exam
    }

    ExamEntryDialogs {
        controller: exam
        host: card
    }

    Column {
        id: content
        width: parent.width
        spacing: 8
        bottomPadding: 16

        Item {
            width: parent.width
            height: 56
            Label {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Themen")
                font: Theme.text.headlineSmall.font
                color: Theme.colors.onSurface
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                TopicSortButton {
                    controller: card.controller
                }
                ToolButton {
                    objectName: "topicListButton"
                    contentItem: PathIcon {
                        path: "M21 11V3h-8l3.3 3.3-10 10L3 13v8h8l-3.3-3.3 10-10z"
                        size: 20
                        color: Theme.colors.onSurface
                    }
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Themenliste")
                    onClicked: AppNavigator.push("TopicsPage", { examModelId: card.controller.examModelId })
                }
            }
        }

        SimplePageTransitionSwitcher {
            id: switcher
            objectName: "topicGridSwitcher"
            x: 16
            width: parent.width - 32
            height: current ? current.implicitHeight : 0
            childKey: card.controller.topicsKey
            child: Component {
                MasonryGrid {
                    id: grid
                    objectName: "topicGrid"
                    maxColumnWidth: 500
                    columnSpacing: 8
                    rowSpacing: 8

                    Repeater {
                        model: card.controller.topics
                        delegate: TopicCard {
                            controller: card.controller
                        }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            spacing: 8
            ExamActionButton {
                onStartRequested: exam.startWith(card.controller.examModelId)
            }
            Button {
                id: practice
                objectName: "randomTopicButton"
                highlighted: true
                text: "⤨ " + qsTr("Üben")
                onClicked: card.controller.learnRandomTopic()
                onPressAndHold: card.controller.learnAllTopics()
            }
        }
    }
}
