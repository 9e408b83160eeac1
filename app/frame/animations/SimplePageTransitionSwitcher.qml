import QtQuick

// Cross-fades between successive contents of one area. The content is the `child` component;
// a new `childKey` (or a new component) brings in a new content through the fade-through, the
// same key again changes nothing.
Item {
    id: switcher

    property Component child
    property var childKey
    property Item current: null
    property Item previous: null
    readonly property bool animating: transition.running

    property var shownKey
    property Component shownChild
    // Initial properties arrive one by one; the first content waits for all of them.
    property bool completed: false

    function show() {
        if (!completed)
            return
        if (current && shownChild === child && shownKey === childKey)
            return
        shownChild = child
        shownKey = childKey
        if (previous)
            previous.destroy()
        previous = current
        current = child ? child.createObject(switcher, { width: Qt.binding(() => switcher.width),
                                                         height: Qt.binding(() => switcher.height) }) : null
        if (!previous)
            return
        transition.outgoing = previous
        transition.incoming = current
        transition.start()
    }

    onChildChanged: show()
    onChildKeyChanged: show()
    Component.onCompleted: {
        completed = true
        show()
    }

    FadeThroughTransition {
        id: transition
        onFinished: {
            if (switcher.previous)
                switcher.previous.destroy()
            switcher.previous = null
        }
    }
}
