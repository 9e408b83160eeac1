pragma Singleton
import QtQuick

// The snack-bar queue of the window: one bar shows at a time, the next waits behind it.
QtObject {
    id: queue

    property var current: null
    property var waiting: []
    readonly property Component bar: Component { NuvraSnackBar {} }

    // Adds a bar behind the one showing.
    function enqueue(text: string) {
        waiting = waiting.concat([text])
        if (!current)
            showNext()
    }

    // Hides the bar showing, so this one comes next.
    function showNuvraSnackbar(text: string) {
        waiting = [text].concat(waiting)
        if (current)
            current.close()
        else
            showNext()
    }

    function showNext() {
        if (waiting.length === 0)
            return
        const text = waiting[0]
        waiting = waiting.slice(1)
        const shown = bar.createObject(DialogHost.requireRoot(), { text: text })
        current = shown
        shown.finished.connect(() => {
            if (current === shown)
                current = null
            shown.destroy()
            showNext()
        })
        shown.open()
    }
}
