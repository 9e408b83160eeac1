import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Calendar
import Nuvra.Teacher

// A learner's calendar, logbook lists and education, at most 768 wide.
ColumnLayout {
    id: details

    required property StudentViewController controller

    spacing: 12

    SimpleCollapsedCard {
        objectName: "studentDetailsCalendar"
        Layout.fillWidth: true
        title: qsTr("Kalender")
        NuvraSimpleDayCalendar {
            width: parent.width
            height: 275
            source: details.controller.calendarSource
        }
    }

    SimpleCard {
        objectName: "studentDetailsLogbooks"
        Layout.fillWidth: true
        visible: details.controller.hasLogbooks
        title: qsTr("Fahrtenbücher")
        innerPadding: 16
        Repeater {
            model: details.controller.logbooks
            delegate: SimpleInkWell {
                id: logbook
                required property var modelData
                Layout.fillWidth: true
                // The card's width, not its content's: the content is laid out in it.
                implicitWidth: 0
                implicitHeight: 48
                interactive: true
                onTapped: Dialogs.infoDialog(qsTr("Funktion wurde aus technischen Gründen deaktiviert"), {})
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Label { text: logbook.modelData.title; color: logbook.modelData.finished ? "#FF34C759" : Theme.colors.onSurface }
                    Label { text: logbook.modelData.subtitle; font: Theme.text.bodySmall.font; color: Theme.colors.onSurfaceVariant }
                }
                Label { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: "›"; font.pixelSize: 20 }
            }
        }
    }

    SimpleCollapsedCard {
        objectName: "studentDetailsEducation"
        Layout.fillWidth: true
        visible: details.controller.hasPurchases
        title: qsTr("Ausbildungen")
        EducationOverview {
            x: 16
            width: parent.width - 32
            model: details.controller.education
        }
    }
}
