import QtQuick
import Nuvra.Question
import Nuvra.Widgets

// The dialogs on the way into an exam, for a selection controller wherever the exam starts: the
// advice to practise first, the choice of mode and the note that nothing could be drawn.
QtObject {
    id: dialogs

    required property ExamModelsSelectionController controller
    // Holds the dialogs' buttons.
    required property Item host

    function showPracticeWarning(message: string) {
        let dialog = null
        dialog = Dialogs.open(Dialogs.bannerDialog, {
            title: qsTr("Lerne vorher noch etwas!"), text: message, image: "assets/banner/banner_40_exam_warning.webp",
            button: Dialogs.bannerButton.createObject(host, { text: qsTr("Passt, mach ich") }),
            secondaryButton: Dialogs.bannerButton.createObject(host, {
                text: qsTr("Trotzdem prüfen"), action: () => { dialog.close(); dialogs.controller.startAnyway() }
            })
        })
        dialog.objectName = "practiceWarning"
    }

    property Connections connections: Connections {
        target: dialogs.controller
        function onPracticeWarningRequested(message) { dialogs.showPracticeWarning(message) }
        function onModeChoiceRequested() {
            Dialogs.showNativeDialog([
                { text: qsTr("Simulierte Prüfung"), action: () => dialogs.controller.toExamMode() },
                { text: qsTr("Prüfung im Lernmodus"), action: () => dialogs.controller.toLearnMode() }
            ], qsTr("Wie möchtest du dein Geschick prüfen?"), { icon: QuestionIcons.quiz })
        }
        function onNothingDrawnShown() {
            Dialogs.infoDialog(qsTr("Ups! So wie es aussieht konnten wir gerade keine Prüfung zusammenstellen. Dieses Feature wird noch überarbeitet, damit die Prüfungssimulation genau so wie bei der echten Fahrprüfung ist, da hier die Fragen nach strengen Regeln zusammengestellt werden."),
                               { title: qsTr("Prüfung Zusammenstellung") })
        }
    }
}
