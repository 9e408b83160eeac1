pragma Singleton
import QtQuick

// The snack-bar queue of the window: one bar shows at a time, the next waits behind it.
QtObject {
    id: queue

    property var current: null
    property var waiting: []
    readonly property Component bar: DialogHost.components().snackBar

    // Adds a bar behind the one showing.
    function enqueue(text: string) {
        waiting = waiting.concat([{ text: text }])
        if (!current)
            showNext()
    }

    // Hides the bar showing, so this one comes next; colour and time shown (ms) are optional.
    function showNuvraSnackbar(text: string, color, duration) {
        const entry = { text: text }
        if (color !== undefined)
            entry.color = color
        if (duration !== undefined)
            entry.duration = duration
        waiting = [entry].concat(waiting)
        if (current)
            current.close()
        else
            showNext()
    }

    function showNext() {
        if (waiting.length === 0)
            return
        const entry = waiting[0]
        waiting = waiting.slice(1)
        const shown = bar.createObject(DialogHost.requireRoot(), entry)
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
