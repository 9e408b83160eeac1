pragma Singleton
import QtQml
import Nuvra.Frame

// The lesson pages open what they show on the navigator that holds them (the home page's nested
// one when a calendar opened them there), else on the root navigator.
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
