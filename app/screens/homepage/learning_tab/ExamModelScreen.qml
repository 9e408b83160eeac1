import QtQuick
import Nuvra.Frame
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LearningTab

// The page of one exam model: the module gauge, the grade cards of its questions and its
// topics with the practice button, and the module's learning resources when it has any.
Page {
    id: screen
    objectName: "examModelScreen"

    property int examModelId: 0
    readonly property alias controller: controller
    readonly property real columnWidth: Math.min(768, width - 32)

    ExamModelScreenController {
        id: controller
        examModelId: screen.examModelId
        navigator: Navigation.of(screen)
        cardColor: Theme.cardColor
        light: !Theme.dark
    }

    header: SimpleAppBar {
        objectName: "examModelAppBar"
        title: controller.error === "" ? controller.title : qsTr("Fehler")
    }

    ErrorCard {
        objectName: "examModelError"
        visible: controller.error !== ""
        x: 16
        y: 16
        width: screen.width - 32
        message: controller.error
    }

    Flickable {
        id: flickable
        objectName: "examModelPage"
        anchors.fill: parent
        visible: controller.error === ""
        contentHeight: column.height
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: flickable.width
            topPadding: 16
            spacing: 16

            ExamModelRadialGauge {
                objectName: "examModelGauge"
                anchors.horizontalCenter: parent.horizontalCenter
                percentage: controller.totalPercentage
                values: controller.ringValues
                colors: controller.ringColors
                gaugeScale: 2.5
            }

            GradeCards {
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.columnWidth
                controller: controller
            }

            TopicsCard {
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.columnWidth
                controller: controller
            }

            LearningResourcesCard {
                id: resources
                anchors.horizontalCenter: parent.horizontalCenter
                width: screen.columnWidth
                visible: resources.controller.resources.count > 0
                examModelId: screen.examModelId
            }

            Item {
                width: 1
                height: screen.width > 1000 ? 40 : 0
            }
        }
    }
}
