import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Widgets
import Nuvra.SettingDialog

// "Feedback geben": one tonal button per kind of feedback the school enables, the application's
// last. A disabled button shows and does nothing; a press closes the choice, then opens the
// kind's rating dialog.
BannerDialog {
    id: choice
    objectName: "feedbackChoice"

    required property FeedbackChoiceController controller

    signal chosen(int kind, string title)

    title: qsTr("Feedback geben")
    text: qsTr("Deine Meinung ist uns wichtig, wozu genau möchtest du Feedback geben?")
    image: "assets/banner/banner_11_contact_support.webp"

    Column {
        x: 16
        width: parent.width - 32
        spacing: 2
        bottomPadding: 16
        Repeater {
            model: choice.controller.buttons
            delegate: SimpleTonalButton {
                required property int kind
                required property string label
                required property string dialogTitle
                required property bool available
                required property int form
                objectName: "feedbackChoice_" + kind
                width: parent.width
                text: Intl.tr(label)
                type: form
                pressAction: available ? () => {
                    const title = Intl.tr(dialogTitle)
                    choice.close()
                    choice.chosen(kind, title)
                } : null
            }
        }
    }
}
