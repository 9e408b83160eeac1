pragma Singleton
import QtQml

QtObject {
    // A LocalizedMessage ({ title, message }) in an info dialog that does nothing on confirming.
    function dialog(message: var): var {
        return Dialogs.messageDialog(message, null)
    }
}
