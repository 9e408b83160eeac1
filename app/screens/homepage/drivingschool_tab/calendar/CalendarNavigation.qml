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
        const properties = { entry: controller.entryAt(index) }
        for (let scope = item; scope; scope = scope.parent) {
            const navigator = scope.navigatorModel
            if (navigator === undefined)
                continue
            if (navigator && navigator !== RootNavigator) {
                navigator.push(page, properties)
                return
            }
            break
        }
        AppNavigator.push(page, properties, "page")
    }
}
