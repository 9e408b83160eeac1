pragma Singleton
import QtQml

// DestinationProvider.of: the destination of the nearest scope above an item, which must exist.
QtObject {
    function of(item: var): var {
        const found = maybeOf(item)
        if (!found)
            console.warn("no destination above", item)
        return found
    }

    // The same, or null where there is none (a page opened inside a destination).
    function maybeOf(item: var): var {
        for (let scope = item; scope; scope = scope.parent) {
            if (scope.isDestinationProvider === true)
                return scope.destination
        }
        return null
    }
}
