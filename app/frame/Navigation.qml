pragma Singleton
import QtQml
import Nuvra.Frame

// The nearest navigator of an item: the one of the navigator view that holds the item's page
// (inside the home page its nested one), or the root navigator for an item outside every view.
// A page opens, replaces and closes pages here; only start, sign-in and sign-out name the root.
QtObject {
    // The navigator view (a StackView that publishes `navigatorModel`) around the item, or null.
    function viewOf(item: var): var {
        for (let scope = item; scope; scope = scope.parent) {
            if (scope.navigatorModel !== undefined)
                return scope
        }
        return null
    }

    function of(item: var): var {
        const view = viewOf(item)
        return view && view.navigatorModel ? view.navigatorModel : RootNavigator
    }

    function push(item: var, page: string, properties: var, kind: string) {
        of(item).push(page, properties ?? {}, kind ?? "page")
    }

    function pushReplacement(item: var, page: string, properties: var, kind: string) {
        of(item).pushReplacement(page, properties ?? {}, kind ?? "page")
    }

    function pop(item: var) {
        of(item).pop()
    }
}
