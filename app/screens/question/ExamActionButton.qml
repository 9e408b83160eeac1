import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Question
import Nuvra.Widgets

// "Prüfung": hands its host the exam start.
FilledButton {
    id: button

    // The host starts the exam (it draws for its model or opens the selection).
    signal startRequested()

    objectName: "examActionButton"
    contentItem: RowLayout {
        spacing: 4
        PathIcon { path: QuestionIcons.quiz; size: 20; color: button.labelColor }
        Label { text: qsTr("Prüfung"); color: button.labelColor; font: button.font }
    }
    onClicked: startRequested()
}
