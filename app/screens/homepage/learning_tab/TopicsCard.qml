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
// topic drawn at random, a long press all of them in this order). "Themenliste" grows the card
// into the same view expanded: every topic in a list with a search over the topics' titles and
// designations, in an order of its own, the practice button drawing from all of them.
Item {
    id: card

    required property ExamModelScreenController controller
    property bool expanded: false

    objectName: expanded ? "topicsPage" : "topicsCard"
    implicitHeight: form.implicitHeight

    Loader {
        id: form
        width: parent.width
        height: card.expanded ? parent.height : implicitHeight
        sourceComponent: card.expanded ? pageForm : cardForm
    }

    Component {
        id: cardForm

        AnimatedHeroContainer {
            id: hero
            objectName: "topicsHero"
            closedColor: "transparent"
            tappable: false
            // A view cannot name itself inside its own file: its expanded form is made from the file.
            page: Component {
                Loader {
                    objectName: "topicsPageHolder"
                    Component.onCompleted: setSource(Qt.resolvedUrl("TopicsCard.qml"), { expanded: true, controller: pageController })

                    ExamModelScreenController {
                        id: pageController
                        examModelId: card.controller.examModelId
                        cardColor: Theme.cardColor
                        light: !Theme.dark
                    }
                }
            }
            closedChild: Rectangle {
                id: face
                color: Theme.cardColor
                radius: 12
                implicitHeight: content.height

                ExamModelsSelectionController {
                    id: exam
                }

                ExamEntryDialogs {
                    controller: exam
                    host: face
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
                                onClicked: hero.open()
                            }
                        }
                    }

                    SimplePageTransitionSwitcher {
                        objectName: "topicGridSwitcher"
                        x: 16
                        width: parent.width - 32
                        height: current ? current.implicitHeight : 0
                        childKey: card.controller.topicsKey
                        child: Component {
                            MasonryGrid {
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
                        FilledButton {
                            objectName: "randomTopicButton"
                            text: "⤨ " + qsTr("Üben")
                            onClicked: card.controller.learnRandomTopic()
                            onPressAndHold: card.controller.learnAllTopics()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: pageForm

        Page {
            id: page

            header: SimpleAppBar {
                title: qsTr("Themen")
                actions: [
                    TopicSortButton {
                        controller: card.controller
                        iconColor: Theme.primaryForeground
                    }
                ]
            }

            ErrorCard {
                visible: card.controller.error !== ""
                x: 16
                y: 16
                width: page.width - 32
                message: "driving school is null"
            }

            SimplePageTransitionSwitcher {
                visible: card.controller.error === ""
                anchors.fill: parent
                childKey: card.controller.topicsKey
                child: Component {
                    ListView {
                        id: list
                        objectName: "topicList"
                        clip: true
                        spacing: 4
                        bottomMargin: 88
                        model: card.controller.topics
                        // The first row: the search, kept by the controller when a new list comes in.
                        header: Item {
                            width: list.width
                            height: search.height + 32
                            SearchBar {
                                id: search
                                objectName: "topicSearchBar"
                                x: (parent.width - width) / 2
                                y: 16
                                width: Math.min(768, parent.width) - 32
                                placeholderText: card.controller.topicSearchHint
                                Component.onCompleted: text = card.controller.topicSearch
                                onTextChanged: card.controller.topicSearch = text
                            }
                        }
                        delegate: TopicCard {
                            controller: card.controller
                            x: (list.width - width) / 2
                            width: Math.min(768, list.width) - 32
                            topRadius: index === 0 ? 12 : 4
                            bottomRadius: index === list.count - 1 ? 12 : 4
                        }
                        ScrollBar.vertical: ScrollBar {}
                    }
                }
            }

            FilledButton {
                objectName: "topicsPagePractice"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                width: 56
                height: 56
                text: "⤨"
                font.pixelSize: 22
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Üben")
                onClicked: card.controller.learnRandomTopic()
                onPressAndHold: card.controller.learnAllTopics()
            }
        }
    }
}
