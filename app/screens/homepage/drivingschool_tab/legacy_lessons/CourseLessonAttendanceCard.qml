import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Widgets
import Nuvra.LegacyLessons

// The learners of a course lesson with one present tick each, and the entry to the scanner.
SimpleCard {
    id: card

    required property LegacyCourseLessonController controller

    objectName: "courseLessonAttendanceCard"
    title: qsTr("Anwesenheit")

    Repeater {
        model: card.controller.attendance
        ItemDelegate {
            id: row
            required property string studentId
            required property string title
            required property string subtitle
            required property string avatarName
            required property string avatarPicture
            required property bool present
            objectName: "attendance_" + studentId
            Layout.fillWidth: true
            // The row sends as the tick does; both show the answer once it is in.
            onClicked: card.controller.setPresence(row.studentId, !row.present)
            contentItem: RowLayout {
                spacing: 16
                AvatarCircle {
                    name: row.avatarName
                    pictureUrl: row.avatarPicture
                    scale_: 2 / 3
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label { text: row.title; Layout.fillWidth: true; elide: Text.ElideRight }
                    Label {
                        visible: row.subtitle.length > 0
                        text: row.subtitle
                        opacity: 0.7
                    }
                }
                CheckBox {
                    id: tick
                    objectName: "attendanceTick_" + row.studentId
                    checked: row.present
                    // The tick shows what the server holds: a change waits for its answer.
                    onToggled: {
                        const wanted = checked
                        checked = Qt.binding(() => row.present)
                        card.controller.setPresence(row.studentId, wanted)
                    }
                }
            }
        }
    }

    IconTextButton {
        objectName: "attendanceScan"
        Layout.alignment: Qt.AlignRight
        Layout.margins: 16
        text: qsTr("Anwesenheit scannen")
        iconPath: LessonIcons.qr
        onClicked: Navigation.push(card, "CourseLessonAttendanceScanner", { controller: card.controller })
    }
}
