import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Animations
import Nuvra.LearningTab

// "Themen" on a page of its own: every topic of the module in a list with a search over the
// topics' titles and designations; the practice button draws from all of them.
Page {
    id: page

    property alias examModelId: controller.examModelId
    readonly property alias controller: controller

    objectName: "topicsPage"

    ExamModelScreenController {
        id: controller
        cardColor: Theme.cardColor
        light: !Theme.dark
    }

    header: SimpleAppBar {
        title: qsTr("Themen")
        actions: [
            TopicSortButton {
                controller: controller
                iconColor: Theme.colors.primary
            }
        ]
    }

    ErrorCard {
        visible: controller.error !== ""
        x: 16
        y: 16
        width: page.width - 32
        message: "driving school is null"
    }

    SearchBar {
        id: search
        objectName: "topicSearchBar"
        visible: controller.error === ""
        x: (page.width - width) / 2
        y: 16
        width: Math.min(768, page.width) - 32
        placeholderText: controller.topicSearchHint
        onTextChanged: controller.topicSearch = text
    }

    SimplePageTransitionSwitcher {
        visible: controller.error === ""
        anchors.fill: parent
        anchors.topMargin: search.y + search.height + 16
        childKey: controller.topicsKey
        child: Component {
            ListView {
                id: list
                objectName: "topicList"
                clip: true
                spacing: 4
                bottomMargin: 88
                model: controller.topics
                delegate: TopicCard {
                    controller: page.controller
                    x: (list.width - width) / 2
                    width: Math.min(768, list.width) - 32
                    radius: 8
                }
                ScrollBar.vertical: ScrollBar {}
            }
        }
    }

    RoundButton {
        objectName: "topicsPagePractice"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        highlighted: true
        text: "⤨"
        font.pixelSize: 22
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Üben")
        onClicked: controller.learnRandomTopic()
        onPressAndHold: controller.learnAllTopics()
    }
}
