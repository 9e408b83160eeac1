import QtQuick

// The child, wrapped by the builder's view only while the condition holds. The builder's view
// takes the child into its item named contentSlot (or itself when it has none).
Item {
    id: wrapper

    property bool condition: false
    property Component builder: null
    property Item child: null
    property Item wrapping: null

    implicitWidth: child ? child.implicitWidth : 0
    implicitHeight: child ? child.implicitHeight : 0

    function rebuild() {
        if (!child)
            return
        const previous = wrapping
        if (condition && builder) {
            wrapping = builder.createObject(wrapper, { width: Qt.binding(() => wrapper.width), height: Qt.binding(() => wrapper.height) })
            child.parent = wrapping.contentSlot ?? wrapping
        } else {
            wrapping = null
            child.parent = wrapper
        }
        if (previous)
            previous.destroy()
    }

    onConditionChanged: rebuild()
    onBuilderChanged: rebuild()
    onChildChanged: rebuild()
}
