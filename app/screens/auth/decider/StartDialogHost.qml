import QtQuick
import Nuvra.Auth
import Nuvra.Intl
import Nuvra.Widgets

// Shows the start decision's dialogs over whatever page is on top: the decision's jobs outlive
// the start screen.
Item {
    Connections {
        target: AuthSession

        function onNativeDialogRequested(actionId: int, title: string, message: string, params: var,
                                         option: string) {
            Dialogs.showNativeDialog([{ text: Intl.tr(option, {}), action: () => AuthSession.runDialogAction(actionId) }],
                                     Intl.tr(title, {}), { message: Intl.tr(message, params), showCancel: false })
        }

        function onFailureDialogRequested(actionId: int, failure: var) {
            DialogExtension.handle(failure, actionId > 0 ? () => AuthSession.runDialogAction(actionId) : null, [])
        }
    }
}
