import QtQuick
import QtTest
import Nuvra.Chips

Item {
    id: root
    width: 600
    height: 300

    Component {
        id: chipComponent
        Rectangle {
            property var value
            property var deleteAction
            objectName: "chip_" + value
            implicitWidth: 60
            implicitHeight: 24
            MouseArea { objectName: "delete"; anchors.fill: parent; onClicked: parent.deleteAction() }
        }
    }

    Component {
        id: fieldComponent
        ChipsInput {
            id: field
            width: 400
            chipBuilder: chipComponent
            property var reported: []
            property var texts: []
            property var submissions: []
            onChipsChanged: values => reported.push(values)
            onTextEdited: text => texts.push(text)
            onSubmitted: (text, index) => submissions.push([text, index])
        }
    }

    TestCase {
        name: "ChipsInput"
        when: windowShown

        function test_typedTextAndSubmitWithTheInsertionIndex() {
            const field = createTemporaryObject(fieldComponent, root, { values: ["Wien", "Graz"] })
            field.textArea.forceActiveFocus()
            field.textArea.cursorPosition = 1
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_A)
            compare(field.typedText, "ba")
            compare(field.texts[field.texts.length - 1], "ba")
            for (const text of field.texts)
                verify(text.indexOf("\uFFF0") < 0 && text.indexOf("\uFFFC") < 0)
            keyClick(Qt.Key_Return)
            compare(field.submissions.length, 1)
            compare(field.submissions[0][0], "ba")
            compare(field.submissions[0][1], 1)
        }

        function test_deletingChips() {
            const field = createTemporaryObject(fieldComponent, root, { values: ["Wien", "Graz", "Linz"] })
            field.textArea.forceActiveFocus()
            field.textArea.cursorPosition = 2
            keyClick(Qt.Key_Backspace)
            compare(field.reported.length, 1)
            compare(field.reported[0], ["Wien", "Linz"])
            const chip = findChild(field, "chip_Linz")
            verify(chip)
            mouseClick(chip)
            compare(field.reported.length, 2)
            compare(field.reported[1], ["Wien", "Graz"])
        }

        function test_aRebuildWithNewValuesDropsTypedText() {
            const field = createTemporaryObject(fieldComponent, root, { values: ["Wien"] })
            field.textArea.forceActiveFocus()
            field.textArea.cursorPosition = 1
            keyClick(Qt.Key_X)
            compare(field.typedText, "x")
            field.values = ["Wien", "x"]
            compare(field.typedText, "")
            compare(field.textArea.length, 2)
        }
    }
}
