import QtQuick
import QtQuick.Controls
import Nuvra.Question
import Nuvra.Widgets

// The official layout's exit; a guarded station asks for its password first.
ToolButton {
    id: button

    property bool needsPassword: false
    signal exit()

    contentItem: PathIcon { path: QuestionIcons.exit; size: 24; color: "black" }
    onClicked: {
        if (button.needsPassword)
            Dialogs.showPasswordDialog(() => button.exit())
        else
            button.exit()
    }
}
