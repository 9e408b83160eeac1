import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Exam
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// The exam home of a linked station: the school's logo, a card per planned exam and the
// manual exam; the settings and the sign-off sit behind the station's password.
Page {
    id: screen
    objectName: "examHomeScreen"

    readonly property alias controller: controller

    ExamHomeController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
        onBirthdayRequested: sessionId => birthdayDialog.ask(sessionId)
        onGreetingOpened: Navigation.push(screen, "ExamGreetingScreen", { controller: controller })
        onWrongBirthday: {
            const bar = SnackBars.bar.createObject(DialogHost.requireRoot(), {
                text: qsTr("Falsches Geburtsdatum, bitte versuche es erneut."), duration: 5000,
                color: Theme.colors.error
            })
            bar.finished.connect(() => bar.destroy())
            bar.open()
        }
        onNothingDrawn: Dialogs.infoDialog(qsTr("Ups! So wie es aussieht konnten wir gerade keine Prüfung zusammenstellen. Dieses Feature wird noch überarbeitet, damit die Prüfungssimulation genau so wie bei der echten Fahrprüfung ist, da hier die Fragen nach strengen Regeln zusammengestellt werden."),
                                           { title: qsTr("Prüfung Zusammenstellung") })
    }

    Component.onCompleted: controller.firstShow()

    NavigationFocusWrapper {
        onFocused: controller.returned()
    }

    component BarButton: ToolButton {
        id: barButton
        property string iconPath
        contentItem: PathIcon { path: barButton.iconPath; size: 24; color: Theme.colors.onSurface }
    }

    header: ToolBar {
        Material.background: Theme.scaffoldBackgroundColor
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            Item { Layout.fillWidth: true }
            BarButton {
                objectName: "examHomeRefresh"
                iconPath: "M17.6 6.4A8 8 0 1 0 19.7 14h-2.1a6 6 0 1 1-1.4-6.2L13 11h7V4z"
                onClicked: controller.refresh()
            }
            BarButton {
                objectName: "examHomeSettings"
                iconPath: "M19.4 13a7.5 7.5 0 0 0 0-2l2.1-1.6-2-3.5-2.5 1a7 7 0 0 0-1.7-1L14.9 3h-4l-.4 2.9a7 7 0 0 0-1.7 1l-2.5-1-2 3.5L6.4 11a7.5 7.5 0 0 0 0 2l-2.1 1.6 2 3.5 2.5-1a7 7 0 0 0 1.7 1l.4 2.9h4l.4-2.9a7 7 0 0 0 1.7-1l2.5 1 2-3.5zM12.9 15.5a3.5 3.5 0 1 1 0-7 3.5 3.5 0 1 1 0 7z"
                onClicked: controller.openSettings()
            }
            BarButton {
                objectName: "examHomePower"
                iconPath: "M11 3h2v10h-2zM16.6 5.4l1.4-1.4A9 9 0 1 1 6 4l1.4 1.4a7 7 0 1 0 9.2 0z"
                onClicked: controller.powerOff()
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 32

            Item { Layout.preferredHeight: 16 }

            // The school's logo comes through the picture cache, which resolves the server's
            // relative addresses; without one our own asset is read as it is.
            SimpleNetworkImage {
                objectName: "examHomeLogo"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(500, screen.width - 32)
                Layout.preferredHeight: 160
                address: controller.logoUrl !== "" ? controller.logoUrl : "qrc:/qt/qml/Nuvra/Exam/assets/logo_orange.svg"
                sourceFactory: controller.logoUrl !== "" ? null : (text => text)
            }

            Column {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Repeater {
                    model: controller.exams
                    OpenExamCard {
                        required property int index
                        required property var model
                        objectName: "openExamCard" + index
                        name: model.name
                        examModelNames: model.examModelNames
                        width: Math.max(400, Math.min(600, screen.width - 32))
                        tapAction: () => controller.openExam(index)
                    }
                }
            }

            Button {
                objectName: "examHomeManual"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: qsTr("Manuelle Prüfung")
                onClicked: controller.manualExam()
            }

            Item { Layout.preferredHeight: 16 }
        }
    }

    BirthdayDialog {
        id: birthdayDialog
        property string sessionId
        function ask(session: string) {
            sessionId = session
            clear()
            open()
        }
        pickable: text => controller.pickableDate(text)
        onPicked: date => controller.confirmBirthday(sessionId, date)
    }
}
