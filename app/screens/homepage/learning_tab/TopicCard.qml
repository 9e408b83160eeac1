import QtQuick
import QtQuick.Controls
import Nuvra.LearningTab

// One topic on its progress colour: preview picture, short title, "n Fragen - B" and the
// percentage. Without questions it does nothing; a tap opens its overview, a long press learns.
Rectangle {
    id: topic

    required property ExamModelScreenController controller
    required property int index
    required property string title
    required property string designation
    required property string percentage
    required color
    required property int questionCount
    required property string previewUrl

    objectName: "topicCard" + index
    height: 60
    radius: 8
    clip: true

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
        onTapped: topic.controller.openTopic(topic.index)
        onLongPressed: topic.controller.learnTopic(topic.index)
    }
}
