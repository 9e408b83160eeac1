import QtQml

// One button of a banner dialog. Without an action a press closes the dialog; an action of its
// own leaves closing to the action.
QtObject {
    property string text
    property var action: null
    property var longPressAction: null
    property bool disabled: false
}
