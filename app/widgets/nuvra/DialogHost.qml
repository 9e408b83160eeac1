pragma Singleton
import QtQml

// Where the shared dialogs appear: the root view sets root (the root navigator's view) and the
// navigator, whose clearAllAndNavigateNamed restarts the start route.
QtObject {
    id: host

    property var root: null
    property var navigator: null
    // The dialog opened last.
    property var top: null
    // A plain object: the bindings that ask for the components must not depend on it.
    readonly property var built: ({})

    // The shared dialogs' components (DialogComponents.qml), built on first use.
    function components(): var {
        if (!built.components)
            built.components = Qt.createComponent("DialogComponents.qml").createObject(host)
        return built.components
    }

    // The root item for a new dialog; throws before the root view exists.
    function requireRoot(): var {
        if (!root)
            throw new Error("no root view to show a dialog on")
        return root
    }
}
