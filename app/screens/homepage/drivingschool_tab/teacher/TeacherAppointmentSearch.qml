import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Teacher

// "Personen suchen": colleagues and learners by name; a colleague opens the colleague's
// calendar, a learner the learner's appointments. The next learners load near the list's end.
Page {
    id: page
    objectName: "teacherAppointmentSearch"

    TeacherSearchController { id: controller }
    Component.onCompleted: controller.start()

    header: SimpleAppBar { title: qsTr("Personen suchen") }

    Flickable {
        id: list
        objectName: "teacherSearchList"
        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true
        onContentYChanged: if (contentY > contentHeight - height - 1000) controller.loadMore()
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            width: list.width
            spacing: 8

            SearchBar {
                objectName: "teacherSearchField"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                Layout.preferredWidth: Math.min(list.width - 32, 768)
                placeholderText: qsTr("Person suchen")
                onTextChanged: controller.query = text
            }

            MenuSeparator { Layout.fillWidth: true }

            Pane {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(list.width - 32, 768)
                visible: controller.hasColleagues || controller.hasStudents
                padding: 0
                background: Rectangle { color: Theme.cardColor; radius: 12 }

                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    ContactEmployeeHeading { objectName: "contactEmployeeHeading"; visible: controller.hasColleagues }
                    Repeater {
                        model: controller.colleagues
                        delegate: PeopleSearchTile {
                            required property string personId
                            required property string personName
                            required property string personPicture
                            name: personName
                            picture: personPicture
                            objectName: "colleague_" + personId
                            Layout.fillWidth: true
                            onTapped: Navigation.push(page, "TeacherAppointmentView",
                                                             { employeeId: personId, fullName: personName })
                        }
                    }
                    ContactStudentHeading { objectName: "contactStudentHeading"; visible: controller.hasStudents }
                    Repeater {
                        model: controller.students
                        delegate: PeopleSearchTile {
                            required property string personId
                            required property string personName
                            required property string personPicture
                            name: personName
                            picture: personPicture
                            objectName: "student_" + personId
                            Layout.fillWidth: true
                            onTapped: Navigation.push(page, "TeacherStudentAppointmentView",
                                                             { studentId: personId, fullName: personName })
                        }
                    }
                }
            }

            Label {
                objectName: "teacherSearchNobody"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                visible: !controller.loading && !controller.hasColleagues && !controller.hasStudents
                text: qsTr("Keine Person gefunden")
            }
            Item { Layout.preferredHeight: 24 }
        }
    }
}
