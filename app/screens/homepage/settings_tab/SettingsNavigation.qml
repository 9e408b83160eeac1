pragma Singleton
import QtQml
import Nuvra.Frame

// Pages of the settings tab open on the navigator that holds the tab (the home page's nested
// one), or on the root navigator where the page stands on its own; leaving goes back on it.
QtObject {
    function navigatorOf(item: var): var {
        for (let scope = item; scope; scope = scope.parent) {
            if (scope.navigatorModel !== undefined)
                return scope.navigatorModel
        }
        return null
    }

    function push(item: var, page: string, properties: var) {
        const navigator = navigatorOf(item)
        if (navigator && typeof navigator.push === "function")
            navigator.push(page, properties ?? {})
        else
            AppNavigator.push(page, properties ?? {}, "page")
    }

    function pop(item: var) {
        const navigator = navigatorOf(item)
        if (navigator)
            navigator.pop()
    }
}
