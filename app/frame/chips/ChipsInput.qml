import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Chips

// A text field that shows the owner's values as chips inside the text, in front of and between
// what the user types. The owner keeps the list: the field reports the shortened list
// (`chipsChanged`), the typed text after every change (`textEdited`) and, on Enter, the typed
// text with the position at which its chip belongs (`submitted`), and moves the focus on.
// Values past the sixteenth follow the text as chips of their own.
// Qt 6.4's linter does not see this file's ids from inside its delegates and inline
// components, where they are in scope when the file runs.
// qmllint disable unqualified
FocusScope {
    id: field

    property var values: []
    // A chip: given `value` and `deleteAction` as properties.
    property Component chipBuilder
    property string placeholderText
    property string errorText
    // Items that see the keys before the text does, e.g. the owner's suggestions taking the
    // arrow keys.
    property list<Item> keysFirst
    readonly property alias typedText: chips.typedText
    readonly property alias textArea: area

    signal chipsChanged(var values)
    signal textEdited(string text)
    signal submitted(string text, int insertionIndex)

    implicitWidth: 300
    implicitHeight: frame.height + (errorText ? error.implicitHeight + 4 : 0) + (overflow.visible ? overflow.implicitHeight + 8 : 0)

    function insertionIndex() {
        return chips.insertionIndex()
    }

    ChipsTextDocument {
        id: chips
        objectName: "chipsDocument"
        textDocument: area.textDocument
        values: field.values
        onChanged: values => field.chipsChanged(values)
        onTextChanged: text => field.textEdited(text)
        property int revision: 0
        onLayoutChanged: revision++
    }

    Rectangle {
        id: frame
        width: parent.width
        readonly property real lineHeight: area.font.pixelSize * 2.4
        height: Math.min(Math.max(area.contentHeight, lineHeight), lineHeight * 3) + 16
        radius: Theme.inputBorderRadius
        color: Theme.inputFilled ? Theme.inputFillColor : "transparent"
        border.width: area.activeFocus ? 2 : 1
        border.color: field.errorText ? Theme.colors.error : area.activeFocus ? Theme.colors.primary : Theme.colors.outline

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            contentWidth: width
            contentHeight: area.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            TextEdit {
                id: area
                objectName: "chipsTextArea"
                width: flick.width
                focus: true
                enabled: field.enabled
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                verticalAlignment: TextEdit.AlignVCenter
                font: Theme.text.bodyLarge.font
                color: Theme.colors.onSurface
                selectionColor: Theme.colors.primary
                onCursorPositionChanged: chips.setCursor(selectionStart === selectionEnd ? cursorPosition : selectionStart,
                                                         cursorPosition)
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < flick.contentY)
                        flick.contentY = cursorRectangle.y
                    else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                        flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                }
                // A list of items is what the forwarding takes once compiled; Qt 6.4's linter
                // wrongly refuses a list property for it.
                // qmllint disable type
                Keys.forwardTo: field.keysFirst
                // qmllint enable type
                Keys.onReturnPressed: field.submit()
                Keys.onEnterPressed: field.submit()

                Text {
                    visible: area.length === 0 && field.values.length === 0
                    text: field.placeholderText
                    font: area.font
                    color: Theme.inputHintColor
                    anchors.verticalCenter: parent.verticalCenter
                }

                // The live chips over their objects' places in the text.
                Repeater {
                    id: inline
                    model: chips.chipsInText
                    delegate: Loader {
                        id: chip
                        required property int index
                        readonly property rect place: {
                            chips.revision
                            return area.positionToRectangle(chips.documentPositionOf(index))
                        }
                        sourceComponent: field.chipBuilder
                        x: place.x
                        y: place.y + (place.height - height) / 2
                        onLoaded: {
                            item.value = Qt.binding(() => field.values[chip.index])
                            item.deleteAction = () => chips.removeChip(field.values[chip.index])
                        }
                        onWidthChanged: field.reportSizes()
                        onHeightChanged: field.reportSizes()
                    }
                }
            }
        }
    }

    Flow {
        id: overflow
        y: frame.height + 8
        width: parent.width
        spacing: 8
        visible: field.values.length > 16
        Repeater {
            model: Math.max(0, field.values.length - 16)
            delegate: Loader {
                required property int index
                sourceComponent: field.chipBuilder
                onLoaded: {
                    item.value = Qt.binding(() => field.values[16 + index])
                    item.deleteAction = () => chips.removeChip(field.values[16 + index])
                }
            }
        }
    }

    Text {
        id: error
        visible: !!field.errorText
        y: frame.height + 4
        text: field.errorText
        color: Theme.colors.error
        font: Theme.text.bodySmall.font
    }

    function reportSizes() {
        const sizes = []
        for (let i = 0; i < inline.count; ++i) {
            const chip = inline.itemAt(i)
            sizes.push(chip ? Qt.size(chip.width + 8, chip.height) : Qt.size(0, 0))
        }
        chips.chipSizes = sizes
    }

    function submit() {
        field.submitted(chips.typedText, chips.insertionIndex())
        const next = area.nextItemInFocusChain(true)
        if (next && next !== area)
            next.forceActiveFocus()
    }
}
