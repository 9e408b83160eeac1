import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.DrivingSchoolTab

// Below a course lesson's details: the topics of its curricula, the learner's identity card as
// a QR code and, where the school shows topics per curriculum, one card per curriculum.
ColumnLayout {
    id: extras

    required property AppointmentDetailController controller

    spacing: 16

    SimpleCard {
        objectName: "lessonTopics"
        Layout.fillWidth: true
        visible: allTopics.count > 0
        title: qsTr("Themen")
        innerPadding: 16
        EducationTopicCards {
            id: allTopics
            Layout.fillWidth: true
            curriculumIds: extras.controller.curricula.map(curriculum => curriculum.id)
        }
    }

    SimpleCard {
        objectName: "identityCard"
        Layout.fillWidth: true
        visible: extras.controller.hasQrCode
        title: qsTr("Mein Fahrschulausweis")
        innerPadding: 16
        QrCodeView {
            objectName: "identityQrCode"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            Layout.preferredHeight: 200
            text: extras.controller.qrCode
            color: "black"
            background: Theme.dark ? "white" : "transparent"
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Bei Aufforderung bitte kurz herzeigen")
        }
    }

    Repeater {
        model: extras.controller.topicsPerCurriculum ? extras.controller.curricula : []
        SimpleCard {
            required property var modelData
            Layout.fillWidth: true
            visible: topics.count > 0
            title: modelData.description
            innerPadding: 16
            EducationTopicCards {
                id: topics
                Layout.fillWidth: true
                curriculumIds: [modelData.id]
            }
        }
    }
}
