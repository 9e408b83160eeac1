pragma Singleton
import QtQuick
import Nuvra.Widgets
import Nuvra.SettingDialog

// The settings entry "Feedback": the choice when the school enables any lesson or school
// feedback, otherwise the application's rating dialog at once.
QtObject {
    id: feedback

    // By file: a singleton that names a QML type of its own module is a cyclic import for the type
    // loader.
    readonly property Component choiceDialog: Qt.createComponent("FeedbackChoiceDialog.qml")
    readonly property Component ratingDialog: Qt.createComponent("FeedbackDialog.qml")
    readonly property FeedbackChoiceController choice: FeedbackChoiceController {}

    function openFeedback(): var {
        if (!choice.refresh())
            return openRatingDialog(3, qsTr("Wie gefällt dir die App?"))
        const dialog = Dialogs.open(choiceDialog, { controller: choice, destroyOnClose: true })
        dialog.chosen.connect((kind, title) => feedback.openRatingDialog(kind, title))
        return dialog
    }

    function openRatingDialog(kind: int, title: string): var {
        return Dialogs.open(ratingDialog, { kind: kind, title: title, destroyOnClose: true })
    }
}
