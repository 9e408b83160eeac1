import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// The page "Kurs Abstimmung": four answers to mark and "Absenden".
SettingsPage {
    id: page
    objectName: "votingScreen"
    title: qsTr("Kurs Abstimmung")

    readonly property alias controller: controller

    VotingController {
        id: controller
        onSnackbarRequested: text => SnackBars.showNuvraSnackbar(text)
    }

    Loadable {
        width: parent.width
        height: body.implicitHeight
        loading: controller.sending

        Column {
            id: body
            width: parent.width
            spacing: 8

            BannerImage {
                width: parent.width
                height: Math.min(240, width * 0.5)
                path: "assets/banner/banner_21_exercise_questions.webp"
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Wähle eine Antwort aus")
                font: Theme.text.headlineSmall.font
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Für die aktuelle Frage im Kurs")
                color: Theme.colors.onSurfaceVariant
            }
            Repeater {
                model: 4
                delegate: SelectableCard {
                    id: answerBox
                    required property int index
                    objectName: "voteAnswer_" + (index + 1)
                    width: body.width
                    height: 56
                    selected: controller.selection[index]
                    color: selected ? Theme.colors.primary : Theme.cardColor
                    action: () => controller.flip(index)
                    // Placed by the card's height, not anchored in the ink well: its size follows
                    // its content, which an anchor to it would make a loop of.
                    Label {
                        x: 16
                        y: (answerBox.height - height) / 2
                        text: Intl.tr("Antwort {number} ist richtig", { number: answerBox.index + 1 })
                        color: answerBox.selected ? Theme.colors.onPrimary : Theme.colors.onSurface
                    }
                }
            }
            SimpleButton {
                objectName: "voteSend"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(450, parent.width)
                text: qsTr("Absenden")
                enabled: controller.canSend
                pressAction: () => controller.send()
            }
        }
    }
}
