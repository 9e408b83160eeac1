import QtQuick

// The components of the shared dialogs and the snack bar. Qt 6.4 loads a module's singletons,
// and every type they name, as soon as the module is imported; the singletons that show these
// build them through DialogHost on first use, so that the start screen loads none of them.
QtObject {
    readonly property Component bannerDialog: Component { BannerDialog { destroyOnClose: true } }
    readonly property Component alertDialog: Component { AlertDialog { destroyOnClose: true } }
    readonly property Component nativeDialog: Component { NativeDialog { destroyOnClose: true } }
    readonly property Component bannerButton: Component { BannerDialogButton {} }
    readonly property Component imagePickerDialog: Component { ImagePickerDialog { destroyOnClose: true } }
    readonly property Component passwordDialog: Component { PasswordDialog { destroyOnClose: true } }
    readonly property Component errorDialog: Component { ErrorBannerDialog { destroyOnClose: true } }
    readonly property Component snackBar: Component { NuvraSnackBar {} }
}
