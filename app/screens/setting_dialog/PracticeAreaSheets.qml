pragma Singleton
import QtQuick
import Nuvra.Widgets

// Shows a practice area's sheet over the window: from the list page, and from the settings
// entry when the learner has exactly one area. It imports nothing of its own module, and loads
// the sheet by file: a second singleton of the module that imports it (FeedbackDialogs) would
// make a cyclic import for the type loader.
QtObject {
    readonly property Component sheet: Qt.createComponent("PracticeAreaSheet.qml")

    // area: { name, location }
    function showPracticeAreaDetails(area: var): var {
        return Dialogs.open(sheet, { name: area.name ?? "", location: area.location ?? "", destroyOnClose: true })
    }
}
