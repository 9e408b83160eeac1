import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Settings
import Nuvra.Widgets

// The settings views without a learner: the deletion dialog's typed word and the pages' error
// states.
Item {
    id: root
    width: 800
    height: 900

    Component {
        id: deletionComponent
        AccountDeletionConfirmDialog { controller: profile }
    }
    Component { id: qrPageComponent; MyQrCodeTab { anchors.fill: parent } }

    ProfileController { id: profile }

    TestCase {
        name: "SettingsViews"
        when: windowShown

        function init() { DialogHost.root = root }
        function cleanup() { DialogHost.root = null }

        function test_theDeletionWordEnablesConfirmingOnlyWhenItMatches() {
            let confirmed = 0
            const dialog = createTemporaryObject(deletionComponent, root, { confirmAction: () => ++confirmed })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog.contentItem, "deletionConfirmField")
            const confirm = findChild(dialog.contentItem, "deletionConfirm")
            tryVerify(() => field.activeFocus)
            compare(profile.confirmationWord, "LÖSCHEN")

            // Enter in the field.
            field.text = " LÖSCHEN"
            verify(!confirm.enabled)
            field.accepted()
            compare(confirmed, 0)
            verify(dialog.opened)

            field.text = "löschen"
            verify(confirm.enabled)
            field.accepted()
            compare(confirmed, 1)
            tryCompare(dialog, "visible", false)
        }

        function test_cancellingTheDeletionDoesNothing() {
            let confirmed = 0
            const dialog = createTemporaryObject(deletionComponent, root, { confirmAction: () => ++confirmed })
            dialog.open()
            tryCompare(dialog, "opened", true)
            findChild(dialog.contentItem, "deletionConfirmField").text = "LÖSCHEN"
            mouseClick(findChild(dialog.contentItem, "deletionCancel"))
            tryCompare(dialog, "visible", false)
            compare(confirmed, 0)
        }

        function test_theOwnQrPageWithoutLearnerShowsTheError() {
            const page = createTemporaryObject(qrPageComponent, root)
            const code = findChild(page, "myQrCode")
            verify(code)
            verify(!code.visible)
        }
    }
}
