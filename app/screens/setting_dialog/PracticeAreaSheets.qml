pragma Singleton
import QtQuick
import Nuvra.Widgets
import Nuvra.SettingDialog

// Shows a practice area's sheet over the window: from the list page, and from the settings
// entry when the learner has exactly one area.
QtObject {
    readonly property Component sheet: Component { PracticeAreaSheet { destroyOnClose: true } }
    readonly property PracticeAreasController areas: PracticeAreasController {}

    // area: { name, location }
    function showPracticeAreaDetails(area: var): var {
        return Dialogs.open(sheet, { name: area.name ?? "", location: area.location ?? "" })
    }

    function showOnlyPracticeArea(): var {
        return showPracticeAreaDetails(areas.area(0))
    }
}
