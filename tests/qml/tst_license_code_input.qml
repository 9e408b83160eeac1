import QtQuick
import QtTest
import Nuvra.Auth

// The ticket code field: what typing and pasting leave in it, and where the caret stands.
Item {
    id: host
    width: 600
    height: 200

    Component {
        id: inputComponent
        LicenseCodeInput { width: 500 }
    }

    TestCase {
        name: "LicenseCodeInput"
        when: windowShown

        function make(): var {
            const input = createTemporaryObject(inputComponent, host)
            input.field.forceActiveFocus()
            return input
        }

        function type(text: string) {
            for (const c of text)
                keyClick(c)
        }

        function test_typedCharacters_data() {
            return [
                { tag: "lower case grouped", typed: "abcd1234efgh5678", shown: "ABCD-1234-EFGH-5678" },
                { tag: "blank and hash dropped", typed: "ab #cd", shown: "ABCD" },
                { tag: "dash rearranged", typed: "ab-cd-e", shown: "ABCD-E" },
                { tag: "a 17th character refused", typed: "abcd1234efgh5678x", shown: "ABCD-1234-EFGH-5678" },
            ]
        }

        function test_typedCharacters(data) {
            const input = make()
            const edits = []
            input.edited.connect(text => edits.push(text))
            type(data.typed)
            compare(input.field.text, data.shown)
            compare(input.field.cursorPosition, data.shown.length)
            compare(edits[edits.length - 1], data.shown)
        }

        function test_seventeenPastedCharactersAreNotCut() {
            const input = make()
            input.field.insert(0, "abcd1234efgh5678x")
            compare(input.field.text, "ABCD-1234-EFGH-5678-X")
            compare(input.field.cursorPosition, 21)
        }

        function test_aValueFromOutsideIsTakenOver() {
            const input = make()
            const edits = []
            input.edited.connect(text => edits.push(text))
            input.value = "MURB-7K2Q-94XT-L3NA"
            compare(input.field.text, "MURB-7K2Q-94XT-L3NA")
            compare(input.field.cursorPosition, 19)
            compare(edits.length, 0)
        }

        function test_aScannedCodeIsFormattedAndReported() {
            const input = make()
            let scans = 0
            const edits = []
            input.scanned.connect(() => ++scans)
            input.edited.connect(text => edits.push(text))
            input.takeScanned("murb7k2q94xtl3na")
            compare(input.field.text, "MURB-7K2Q-94XT-L3NA")
            compare(edits, ["MURB-7K2Q-94XT-L3NA"])
            compare(scans, 1)
        }

        function test_enterSubmits() {
            const input = make()
            let submits = 0
            input.submitted.connect(() => ++submits)
            type("abcd")
            keyClick(Qt.Key_Return)
            compare(submits, 1)
        }
    }
}
