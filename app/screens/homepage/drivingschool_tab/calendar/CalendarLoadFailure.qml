import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Calendar

// A range that could not load says so, beside the reload.
Rectangle {
    id: banner

    required property CalendarController controller

    objectName: "calendarLoadFailure"
    visible: controller.failed
    implicitHeight: visible ? row.implicitHeight + 8 : 0
    color: Theme.colors.errorContainer

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: 12
        Label {
            Layout.fillWidth: true
            text: qsTr("Termine konnten nicht geladen werden")
            color: Theme.colors.onErrorContainer
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "calendarLoadFailureReload"
            flat: true
            text: qsTr("Neuladen")
            onClicked: banner.controller.reload()
        }
    }
}
