import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar
import Nuvra.Teacher

// A colleague's compact calendar; the refresh builds it anew, so that everything loads again.
Page {
    id: page
    objectName: "teacherAppointmentView"

    property string employeeId
    property string fullName

    header: SimpleAppBar {
        title: page.fullName
        actions: [
            ToolButton {
                objectName: "teacherAppointmentRefresh"
                contentItem: PathIcon { size: 22; color: Theme.appBarIconColor; path: CalendarIcons.refresh }
                onClicked: { body.active = false; body.active = true }
            }
        ]
    }

    Loader {
        id: body
        anchors.fill: parent
        sourceComponent: Item {
            ColleagueCalendarController { id: colleague; employeeId: page.employeeId }
            NuvraSimpleDayCalendar {
                objectName: "colleagueCalendar"
                anchors.fill: parent
                anchors.margins: 8
                source: colleague.source
            }
        }
    }
}
