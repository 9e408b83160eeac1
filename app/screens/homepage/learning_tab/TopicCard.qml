import QtQuick
import Nuvra.Theme
import QtQuick.Controls
import Nuvra.Animations
import Nuvra.Widgets
import Nuvra.LearningTab

// One topic on its progress colour: preview picture, short title, "n Fragen - B" and the
// percentage. Without questions it does nothing; a tap grows it into its questions' overview,
// a long press learns them.
AnimatedHeroContainer {
    id: topic

    required property TopicListController controller
    required property int index
    required property string title
    required property string designation
    required property string percentage
    required property color color
    required property int questionCount
    required property string previewUrl
    // A list rounds its ends more than the rows between them.
    property real topRadius: 8
    property real bottomRadius: 8

    objectName: "topicCard" + index
    closedColor: topic.color
    // The container's card takes the larger corners; the face squares off the other end.
    closedRadius: Math.max(topic.topRadius, topic.bottomRadius)
    tappable: topic.questionCount > 0
    longPressAction: () => topic.controller.learnTopic(topic.index)
    // By name: the grid is made anew when the answers change, and the page stays open.
    pageName: "QuestionOverviewScreen"
    pageProperties: ({
        title: topic.title,
        questionIds: topic.controller ? topic.controller.topicQuestionIds(topic.index) : [],
        showGradeCards: true,
        heroTagPrefix: "topic_"
    })
    closedChild: Item {
        implicitHeight: 60

        Rectangle {
            objectName: "topicCardSmallerCorners"
            visible: topic.topRadius !== topic.bottomRadius
            y: topic.topRadius < topic.bottomRadius ? 0 : parent.height / 2
            width: parent.width
            height: parent.height / 2
            radius: Math.min(topic.topRadius, topic.bottomRadius)
            color: topic.color
        }
        SimpleNetworkImage {
            id: preview
            objectName: "topicPreview"
            visible: topic.previewUrl !== ""
            width: visible ? 90 : 0
            height: 60
            address: topic.previewUrl
            fillMode: Image.PreserveAspectCrop
        }
        Column {
            x: preview.width + 8
            width: parent.width - x - 8
            anchors.verticalCenter: parent.verticalCenter
            Label {
                width: parent.width
                text: topic.title
                font.bold: true
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                color: Theme.textOn(topic.color)
            }
            Item {
                width: parent.width
                height: designationLabel.height
                Label {
                    id: designationLabel
                    text: topic.designation
                    font.pixelSize: 14
                    color: Theme.textOn(topic.color)
                }
                Label {
                    anchors.right: parent.right
                    text: topic.percentage
                    font.pixelSize: 14
                    color: Theme.textOn(topic.color)
                }
            }
        }
    }
}
