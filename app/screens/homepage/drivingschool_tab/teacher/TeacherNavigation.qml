pragma Singleton
import QtQml
import Nuvra.Frame

// The teacher pages open on the navigator that holds them (the home page's nested one), or on
// the root navigator where a page stands on its own.
QtObject {
    function push(item: var, page: string, properties: var) {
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
