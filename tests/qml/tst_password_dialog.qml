import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.Testing

// The station's password dialog, first without a verifier (every entry refused, and the dialog
// says why), then with the verifier of an exam computer without admin password ("" passes).
Item {
    id: root
    width: 800
    height: 600

    TestCase {
        name: "PasswordDialog"
        when: windowShown

        function init() { DialogHost.root = root }
        function cleanup() { DialogHost.root = null }

        function openDialog(onSuccess) {
            const finished = Dialogs.showPasswordDialog(onSuccess)
            const dialog = DialogHost.top
            tryCompare(dialog, "opened", true)
            return { dialog: dialog, finished: finished, field: findChild(dialog.contentItem, "passwordField"),
                     error: findChild(dialog.contentItem, "passwordError") }
        }

        function test_withoutVerifierEveryEntryIsRefusedThenAWrongEntryShowsTheErrorOnlyAfterASubmit() {
            // No verifier yet: the reason shows at once and even the empty entry is refused.
            let refused = 0
            const first = openDialog(() => refused++)
            verify(findChild(first.dialog.contentItem, "passwordMissing").visible)
            mouseClick(findChild(first.dialog.contentItem, "passwordSubmit"))
            verify(first.dialog.opened)
            verify(!first.error.visible, "no wrong-password text beside the reason")
            compare(refused, 0)
            first.dialog.close()
            tryVerify(() => !first.dialog.visible)

            // An exam computer without admin password: the verifier of "".
            SampleLearner.keepStationPassword("")
            let runs = 0
            const shown = openDialog(() => runs++)
            tryVerify(() => shown.field.activeFocus, 2000, "the field takes the focus at once")
            keyClick(Qt.Key_X)
            verify(!shown.error.visible, "no error while typing")
            keyClick(Qt.Key_Return)
            tryVerify(() => shown.error.visible)
            verify(shown.dialog.opened)
            mouseClick(findChild(shown.dialog.contentItem, "passwordSubmit"))
            wait(50)
            verify(shown.dialog.opened, "no limit on attempts")
            compare(runs, 0)
            // The check runs off the UI thread; an entry while it runs is not taken.
            tryVerify(() => findChild(shown.dialog.contentItem, "passwordSubmit").enabled, 10000)

            let settled = false
            shown.finished.then(() => settled = true)
            shown.field.clear()
            mouseClick(findChild(shown.dialog.contentItem, "passwordSubmit"))
            tryVerify(() => settled, 10000, "a right entry closes the dialog")
            compare(runs, 1)
        }

        function test_cancelRunsNothing() {
            let runs = 0
            const shown = openDialog(() => runs++)
            let settled = false
            shown.finished.then(() => settled = true)
            mouseClick(findChild(shown.dialog.contentItem, "passwordCancel"))
            tryVerify(() => settled)
            compare(runs, 0)
        }

        function test_eyeTogglesTheHiddenText() {
            const shown = openDialog(null)
            compare(shown.field.echoMode, TextInput.Password)
            const eye = findChild(shown.dialog.contentItem, "passwordVisibility")
            mouseClick(eye)
            compare(shown.field.echoMode, TextInput.Normal)
            mouseClick(eye)
            compare(shown.field.echoMode, TextInput.Password)
            shown.dialog.close()
        }
    }
}
