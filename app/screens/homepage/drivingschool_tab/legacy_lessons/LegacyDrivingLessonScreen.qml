import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Signature
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LegacyLessons

// An employee's page for one driving lesson from a calendar: date, time, vehicles, start place
// and photos, and for employees the lesson note, the teachers' and learners' signatures and the
// learners' training cards.
Loader {
    id: screen

    // The calendar's entry (a NuvraAppointment).
    property var entry

    objectName: "legacyDrivingLessonScreen"
    sourceComponent: controller.errorText.length > 0 ? errorPage : page

    LegacyDrivingLessonController {
        id: controller
        appointment: screen.entry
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
                heading: qsTr("Fahrstunde")

                SimpleCard {
                    objectName: "drivingLessonDetails"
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
                                visible: controller.plates.length > 0
                                iconPath: LessonIcons.car
                                text: controller.plates
                            }
                            LessonDetailRow {
                                visible: controller.showLocation && !controller.hasPlace && controller.locationName.length > 0
                                iconPath: LessonIcons.map
                                text: controller.locationName
                            }
                        }
                        IconTextButton {
                            objectName: "lessonGoogleMaps"
                            visible: controller.showLocation && controller.hasPlace
                            Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                            iconPath: LessonIcons.map
                            text: qsTr("Google Maps")
                            onClicked: controller.openMaps()
                        }
                    }
                }

                SimpleCard {
                    visible: controller.employeeView && controller.hasEmployeeInfo
                    Layout.fillWidth: true
                    title: qsTr("Fahrstunden Notiz")
                    innerPadding: 16
                    Label {
                        Layout.fillWidth: true
                        text: controller.employeeInfo
                        wrapMode: Text.Wrap
                    }
                }

                ColumnLayout {
                    objectName: "drivingLessonSigners"
                    visible: controller.employeeView
                    Layout.fillWidth: true
                    Layout.maximumWidth: 768
                    spacing: 12
                    Label {
                        text: qsTr("Fahrlehrer")
                        font: Theme.text.headlineSmall.font
                    }
                    Repeater {
                        model: controller.employees
                        SignatureCardWrapperLegacy {
                            required property var model
                            Layout.fillWidth: true
                            Layout.maximumWidth: 360
                            image: model.image
                            imageNotifier: model.signerId
                            firstname: model.firstname
                            surname: model.surname
                            signerId: model.signerId
                            selected: model.selected
                            onSelect: id => controller.select(id)
                            onSignature: (notifier, bytes) => controller.saveEmployeeSignature(notifier, bytes)
                        }
                    }
                    Repeater {
                        model: controller.students
                        ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 8
                            Label {
                                text: modelData.name
                                font: Theme.text.headlineSmall.font
                            }
                            DrivingLessonStudentView {
                                Layout.fillWidth: true
                                page: controller
                                studentId: modelData.studentId
                            }
                        }
                    }
                }

                MapsSlidingUpPanelImageViewer {
                    Layout.fillWidth: true
                    images: controller.images
                }
            }
        }
    }
}
