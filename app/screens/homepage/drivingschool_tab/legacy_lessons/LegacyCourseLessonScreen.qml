import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Intl
import Nuvra.Widgets
import Nuvra.LegacyLessons

// An employee's page for one course lesson from a calendar: date, time, teachers, learners,
// the map search, the place's photo and, for employees, attendance and the learners' signatures.
Loader {
    id: screen

    // The calendar's entry (a NuvraAppointment).
    property var entry

    objectName: "legacyCourseLessonScreen"
    sourceComponent: lessonController.errorText.length > 0 ? errorPage : page

    LegacyCourseLessonController {
        id: lessonController
        appointment: screen.entry
        onFailed: failure => DialogExtension.handle(failure)
    }

    Component {
        id: errorPage
        ErrorScreen { message: lessonController.errorText }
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
                            LessonDetailRow { iconPath: LessonIcons.calendar; text: lessonController.dateText }
                            LessonDetailRow { iconPath: LessonIcons.clock; text: lessonController.timeText }
                            LessonDetailRow {
                                visible: lessonController.teacherNames.length > 0
                                iconPath: LessonIcons.person
                                text: lessonController.teacherNames
                            }
                            LessonDetailRow {
                                visible: lessonController.showStudentsAmount
                                iconPath: LessonIcons.group
                                text: Intl.trPlural("{amount} Schüler", lessonController.studentsAmount, { amount: lessonController.studentsAmount })
                            }
                        }
                        IconTextButton {
                            objectName: "lessonGoogleMaps"
                            visible: lessonController.hasPlace
                            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                            iconPath: LessonIcons.map
                            text: qsTr("Google Maps")
                            onClicked: lessonController.openMaps()
                        }
                    }
                }

                CourseLessonAttendanceCard {
                    visible: lessonController.showAttendance
                    Layout.fillWidth: true
                    controller: lessonController
                }
                CourseLessonSignCard {
                    visible: lessonController.showAttendance
                    Layout.fillWidth: true
                    controller: lessonController
                }

                MapsSlidingUpPanelImageViewer {
                    Layout.fillWidth: true
                    images: lessonController.images
                }
            }
        }
    }
}
