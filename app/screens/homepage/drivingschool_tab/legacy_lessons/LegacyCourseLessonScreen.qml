import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Widgets
import Nuvra.LegacyLessons

// An employee's page for one course lesson from a calendar: date, time, teachers, learners,
// the map search, the place's photo and, for employees, attendance and the learners' signatures.
Loader {
    id: screen

    // A LessonAppointment from the calendar.
    property var appointment

    objectName: "legacyCourseLessonScreen"
    sourceComponent: controller.errorText.length > 0 ? errorPage : page

    LegacyCourseLessonController {
        id: controller
        appointment: screen.appointment
        onFailed: failure => DialogExtension.handle(failure)
    }

    Component {
        id: errorPage
        ErrorScreen { message: controller.errorText }
    }

    Component {
        id: page
        MapWithMarkersSlidingUpPanelScreen {
            LessonPageColumn {
                heading: qsTr("Kursstunde")

                SimpleCard {
                    objectName: "courseLessonDetails"
                    Layout.fillWidth: true
                    title: qsTr("Details")
                    innerPadding: 16
                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            LessonDetailRow { iconPath: LessonIcons.calendar; text: controller.dateText }
                            LessonDetailRow { iconPath: LessonIcons.clock; text: controller.timeText }
                            LessonDetailRow {
                                visible: controller.teacherNames.length > 0
                                iconPath: LessonIcons.person
                                text: controller.teacherNames
                            }
                            LessonDetailRow {
                                visible: controller.showStudentsAmount
                                iconPath: LessonIcons.group
                                text: controller.studentsAmount + " " + qsTr("Schüler")
                            }
                        }
                        IconTextButton {
                            objectName: "lessonGoogleMaps"
                            visible: controller.hasPlace
                            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                            iconPath: LessonIcons.map
                            text: qsTr("Google Maps")
                            onClicked: controller.openMaps()
                        }
                    }
                }

                CourseLessonAttendanceCard {
                    visible: controller.showAttendance
                    Layout.fillWidth: true
                    controller: controller
                }
                CourseLessonSignCard {
                    visible: controller.showAttendance
                    Layout.fillWidth: true
                    controller: controller
                }

                MapsSlidingUpPanelImageViewer {
                    Layout.fillWidth: true
                    images: controller.images
                }
            }
        }
    }
}
