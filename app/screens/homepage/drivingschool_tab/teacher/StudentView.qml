import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Teacher

// The teacher's page of one learner: the picture (which the teacher can replace), name,
// birthday, exam modules, phone, e-mail and address with their links, then the learner's
// calendar, logbook lists and education. Scrolled past 180 the name moves into the top bar.
Page {
    id: page
    objectName: "studentView"

    property string studentId
    readonly property bool collapsed: scroller.contentY > 180

    StudentViewController {
        id: controller
        studentId: page.studentId
        onFailed: failure => DialogExtension.handle(failure)
    }

    header: SimpleAppBar {
        title: controller.name
        titleColor: Qt.rgba(Theme.colors.onSurface.r, Theme.colors.onSurface.g, Theme.colors.onSurface.b,
                            page.collapsed ? 1 : 0)
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: controller.state === "loading"
        visible: running
    }

    Flickable {
        id: scroller
        objectName: "studentViewScroller"
        anchors.fill: parent
        visible: controller.state === "ready"
        contentHeight: content.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: (scroller.width - width) / 2
            y: 16
            width: Math.min(scroller.width - 32, 768)
            spacing: 12

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: avatar.width
                implicitHeight: avatar.height
                AvatarCircle {
                    id: avatar
                    objectName: "studentAvatar"
                    name: controller.name
                    pictureUrl: controller.picture
                    scale_: 8 / 3
                }
                RoundButton {
                    objectName: "studentChangePicture"
                    anchors.right: avatar.right
                    anchors.bottom: avatar.bottom
                    width: 40
                    height: 40
                    text: "+"
                    background: Rectangle { radius: 20; color: Theme.colors.primary }
                    contentItem: Label {
                        text: "+"
                        color: Theme.colors.onPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: Theme.text.titleLarge.font
                    }
                    onClicked: Dialogs.showImagePickerDialog(path => controller.changePicture(path))
                }
            }
            Label {
                objectName: "studentName"
                Layout.alignment: Qt.AlignHCenter
                text: controller.name
                font: Theme.text.headlineMedium.font
                opacity: page.collapsed ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 16
                rowSpacing: 8
                StudentIconRow { icon: "📅"; text: controller.birthday }
                StudentIconRow { icon: "🎓"; text: controller.modules !== "" ? controller.modules : qsTr("Keine Module") }
                StudentIconRow {
                    objectName: "studentPhone"
                    icon: "📞"
                    text: controller.phone !== "" ? controller.phone : qsTr("Keine Telefonnummer")
                    linked: true
                    onTapped: controller.open("phone")
                }
                StudentIconRow {
                    objectName: "studentMail"
                    icon: "✉"
                    text: controller.mail !== "" ? controller.mail : qsTr("Keine Email")
                    linked: true
                    onTapped: controller.open("mail")
                }
                StudentIconRow {
                    objectName: "studentAddress"
                    Layout.columnSpan: 2
                    visible: controller.address !== ""
                    icon: "📍"
                    text: controller.address
                    linked: true
                    onTapped: controller.open("address")
                }
            }

            StudentDetailsWidget {
                Layout.fillWidth: true
                controller: controller
            }
        }
    }
}
