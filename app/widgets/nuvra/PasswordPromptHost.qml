import QtQuick
import Nuvra.WidgetSupport

// Shows the password dialog whenever a controller asks for the station's password.
Item {
    Connections {
        target: PasswordPrompt

        function onRequested(requestId: int) {
            Dialogs.showPasswordDialog(() => PasswordPrompt.succeed(requestId))
                .then(() => PasswordPrompt.finish(requestId))
        }
    }
}
