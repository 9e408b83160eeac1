import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Question
import Nuvra.Widgets

// "Prüfung": hands its host the exam start.
Button {
    id: button

    // The host starts the exam (it draws for its model or opens the selection).
    signal startRequested()

    objectName: "examActionButton"
    highlighted: true
    contentItem: RowLayout {
        spacing: 4
        PathIcon { path: QuestionIcons.quiz; size: 20; color: button.palette.highlightedText }
        Label { text: qsTr("Prüfung"); color: button.palette.highlightedText; font: button.font }
    }
    onClicked: startRequested()
}
