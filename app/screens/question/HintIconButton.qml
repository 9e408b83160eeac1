import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Question

// The light bulb beside a question: its hint in the banner dialog, closed by "Verstanden".
ToolButton {
    id: button

    property string hint

    implicitWidth: 40
    implicitHeight: 40
    contentItem: PathIcon { path: QuestionIcons.lightbulb; size: 24; color: Theme.colors.primary }
    onClicked: Dialogs.open(Dialogs.bannerDialog, {
        image: "assets/banner/banner_22_learning_algorithm.webp",
        title: qsTr("Hinweis"),
        text: button.hint,
        button: Dialogs.bannerButton.createObject(button, { text: qsTr("Verstanden") })
    })
}
