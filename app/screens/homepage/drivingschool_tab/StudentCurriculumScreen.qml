import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Widgets
import Nuvra.DrivingSchoolTab

// One curriculum: its topics and the list of its course lessons.
Page {
    id: screen
    objectName: "studentCurriculumScreen"

    property alias curriculumId: controller.curriculumId
    readonly property alias controller: controller

    CurriculumScreenController { id: controller }

    header: SimpleAppBar { objectName: "curriculumAppBar"; title: controller.title }

    Loader {
        anchors.fill: parent
        active: controller.error !== ""
        z: 1
        sourceComponent: ErrorScreen { message: controller.error }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: controller.error === ""
        contentHeight: content.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 32, 768)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            SimpleCard {
                objectName: "curriculumTopics"
                Layout.fillWidth: true
                visible: topics.count > 0
                title: qsTr("Themen")
                innerPadding: 16
                EducationTopicCards {
                    id: topics
                    Layout.fillWidth: true
                    curriculumIds: [controller.curriculumId]
                }
            }

            SimpleCard {
                objectName: "curriculumLessons"
                Layout.fillWidth: true
                title: qsTr("Nächsten Termine")
                innerPadding: 8
                EducationCalendar {
                    Layout.fillWidth: true
                    visible: controller.hasLessons
                    model: controller.calendar
                    scrollable: false
                    horizontalPadding: 8
                }
                EmptyView {
                    Layout.alignment: Qt.AlignHCenter
                    visible: !controller.hasLessons
                    iconPath: DrivingSchoolIcons.eventBusy
                    text: qsTr("Keine Termine verfügbar. Bitte kontaktiere deine Fahrschule.")
                }
            }
        }
    }
}
