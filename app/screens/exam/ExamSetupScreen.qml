import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Auth
import Nuvra.Exam
import Nuvra.Theme
import Nuvra.Widgets

// The linking screen of an exam computer: the connection code from the school's dashboard
// links the station; leaving exam mode needs the station's password.
Page {
    id: screen
    objectName: "examSetupScreen"

    // Until the frame's entrance has run once.
    property bool animateEntrance: true

    ExamSetupController {
        id: controller
        onCodeInvalid: Dialogs.showBannerDialog("assets/banner/banner_4_stop_police.webp",
                                                qsTr("Der Code wurde entweder nicht gefunden oder wurde schon verwendet"),
                                                qsTr("Code nicht gültig"))
        onFailed: failure => DialogExtension.handle(failure)
    }

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        Loadable {
            anchors.fill: parent
            loading: controller.busy

            AuthBackground {
                anchors.fill: parent
                contentMaxWidth: 450
                animate: screen.animateEntrance
                endAction: () => screen.animateEntrance = false
                parts: [
                    Component {
                        SimpleTextField {
                            objectName: "examSetupCode"
                            implicitWidth: 450
                            placeholderText: qsTr("Verknüpfungscode")
                            prefixIconPath: "M4 4h16a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2h-6v2h3v2H7v-2h3v-2H4a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2zm0 2v10h16V6z"
                            text: controller.code
                            onTextEdited: controller.code = text
                            onSubmitted: controller.enableComputer()
                        }
                    },
                    Component {
                        SimpleButton {
                            objectName: "examSetupActivate"
                            implicitWidth: 450
                            text: qsTr("Computer aktivieren")
                            pressAction: () => controller.enableComputer()
                        }
                    },
                    Component {
                        Button {
                            objectName: "examSetupLeave"
                            flat: true
                            font.bold: true
                            text: qsTr("Prüfungsmodus verlassen")
                            onClicked: controller.leaveExamMode()
                        }
                    }
                ]
            }
        }
    }
}
