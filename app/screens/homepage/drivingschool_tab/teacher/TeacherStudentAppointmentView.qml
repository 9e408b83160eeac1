import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar
import Nuvra.Teacher

// A learner's lessons and exams from the learner's details; the refresh loads them anew.
Page {
    id: page
    objectName: "teacherStudentAppointmentView"

    property string studentId
    property string fullName

    header: SimpleAppBar {
        title: page.fullName
        actions: [
            ToolButton {
                objectName: "teacherStudentRefresh"
                contentItem: PathIcon { size: 22; color: Theme.appBarIconColor; path: CalendarIcons.refresh }
                onClicked: { body.active = false; body.active = true }
            }
        ]
    }

    Loader {
        id: body
        anchors.fill: parent
        sourceComponent: Item {
            TeacherStudentAppointmentsController { id: details; studentId: page.studentId }
            BusyIndicator {
                anchors.centerIn: parent
                running: details.state === "loading"
                visible: running
            }
            ErrorCard {
                objectName: "studentDetailsFailure"
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 480)
                visible: details.state === "failed" || details.state === "empty"
                message: details.state === "empty" ? "No student" : "Error: " + details.error
            }
            NuvraSimpleDayCalendar {
                objectName: "studentCalendar"
                anchors.fill: parent
                anchors.margins: 8
                visible: details.state === "ready"
                source: details.source
            }
        }
    }
}
