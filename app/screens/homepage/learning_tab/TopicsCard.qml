import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LearningTab

// "Themen": the module's topics as coloured cards in the chosen order, and the practice
// button (a tap learns one topic drawn at random, a long press all of them in this order).
Rectangle {
    id: card

    required property ExamModelScreenController controller
    readonly property var sortLabels: [qsTr("Prozent") + " ↑", qsTr("Prozent") + " ↓",
                                       qsTr("Fragen") + " ↑", qsTr("Fragen") + " ↓"]

    objectName: "topicsCard"
    color: Theme.cardColor
    radius: 12
    implicitHeight: content.height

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
            ToolButton {
                id: sortButton
                objectName: "topicSortButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: "⇅"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Sortierung ändern")
                onClicked: sortMenu.open()

                Menu {
                    id: sortMenu
                    objectName: "topicSortMenu"
                    Repeater {
                        model: card.sortLabels
                        delegate: MenuItem {
                            required property int index
                            required property string modelData
                            objectName: "topicSort" + index
                            height: 48
                            text: modelData
                            checkable: true
                            checked: card.controller.topicSort === index
                            onTriggered: card.controller.topicSort = index
                        }
                    }
                }
            }
        }

        MasonryGrid {
            id: grid
            objectName: "topicGrid"
            x: 16
            width: parent.width - 32
            maxColumnWidth: 500
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: card.controller.topics
                delegate: Rectangle {
                    id: topic
                    required property int index
                    required property string title
                    required property string designation
                    required property string percentage
                    required property color color
                    required property int questionCount
                    required property string previewUrl

                    objectName: "topicCard" + index
                    width: grid.columnWidth
                    height: 60
                    radius: 8
                    clip: true
                    color: topic.color

                    Image {
                        id: preview
                        visible: topic.previewUrl !== ""
                        width: visible ? 90 : 0
                        height: 60
                        source: topic.previewUrl
                        fillMode: Image.PreserveAspectCrop
                    }
                    Column {
                        x: preview.width + 8
                        width: topic.width - x - 8
                        anchors.verticalCenter: parent.verticalCenter
                        Label {
                            width: parent.width
                            text: topic.title
                            font.bold: true
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            color: "#FFFFFBFF"
                        }
                        Item {
                            width: parent.width
                            height: designationLabel.height
                            Label {
                                id: designationLabel
                                text: topic.designation
                                font.pixelSize: 14
                                color: "#FFFFFBFF"
                            }
                            Label {
                                anchors.right: parent.right
                                text: topic.percentage
                                font.pixelSize: 14
                                color: "#FFFFFBFF"
                            }
                        }
                    }
                    TapHandler {
                        enabled: topic.questionCount > 0
                        onTapped: card.controller.openTopic(topic.index)
                        onLongPressed: card.controller.learnTopic(topic.index)
                    }
                }
            }
        }

        Button {
            id: practice
            objectName: "randomTopicButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            highlighted: true
            text: "⤨ " + qsTr("Üben")
            onClicked: card.controller.learnRandomTopic()
            onPressAndHold: card.controller.learnAllTopics()
        }
    }
}
