import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Auth
import Nuvra.Widgets
import Nuvra.Teacher
import Nuvra.LegacyLessons

// The camera page that marks the learners of a course lesson present by the code of their
// "Mein Fahrschulausweis"; the learner recognised last shows at the top.
QRCodeScanner {
    id: scanner

    required property LegacyCourseLessonController controller

    objectName: "courseLessonAttendanceScanner"
    title: qsTr("Anwesenheit scannen")
    scannerType: 2
    resultCallback: text => scanner.controller.scanned(text)
    Component.onCompleted: controller.clearScanned()

    Item {
        anchors.fill: parent
        anchors.topMargin: 64
        z: 1

        Rectangle {
            objectName: "attendanceScannerHelp"
            visible: scanner.controller.scannedId.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 480)
            height: help.implicitHeight + 24
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.45)
            Label {
                id: help
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: "white"
                text: qsTr("Bitte deine Schüler in die Nuvra Einstellungen zu gehen und \"Kursanwesenheit\" anzudrücken")
            }
        }

        Loader {
            // A newly recognised learner animates in again.
            id: recognised
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, 480)
            active: scanner.controller.scannedId.length > 0
            sourceComponent: StudentCard {
                objectName: "student_" + scanner.controller.scannedId
                name: scanner.controller.scannedName
                picture: scanner.controller.scannedPicture
                subtitle: scanner.controller.scannedSubtitle
                opacity: 0
                y: 40
                Component.onCompleted: { opacity = 1; y = 0 }
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Behavior on y { NumberAnimation { duration: 800; easing.type: Easing.OutCubic } }
            }
        }
        Connections {
            target: scanner.controller
            function onScannedChanged() {
                recognised.active = false
                recognised.active = Qt.binding(() => scanner.controller.scannedId.length > 0)
            }
        }
    }
}
