pragma Singleton
import QtQml
import Nuvra.Frame

// An entry's lesson page opens on the navigator that holds the calendar (the home page's
// nested one), or on the root navigator; exam lists and time entries open nothing.
QtObject {
    function openEntry(item: var, controller: var, index: int) {
        const page = controller.pageFor(index)
        if (page === "")
            return
        Navigation.push(item, page, { entry: controller.entryAt(index) })
    }
}
