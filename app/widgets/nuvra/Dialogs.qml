pragma Singleton
import QtQuick
import Nuvra.Intl

// The shared dialogs, each shown modally over the root view (DialogHost.root). The waiting
// forms return a Promise that settles once the dialog has closed.
QtObject {
    id: dialogs

    readonly property Component bannerDialog: DialogHost.components().bannerDialog
    readonly property Component alertDialog: DialogHost.components().alertDialog
    readonly property Component nativeDialog: DialogHost.components().nativeDialog
    readonly property Component bannerButton: DialogHost.components().bannerButton
    readonly property Component imagePickerDialog: DialogHost.components().imagePickerDialog
    readonly property Component passwordDialog: DialogHost.components().passwordDialog

    function open(component: Component, properties: var): var {
        const dialog = component.createObject(DialogHost.requireRoot(), properties)
        dialog.open()
        DialogHost.top = dialog
        return dialog
    }

    function untilFinished(dialog): var {
        return new Promise(resolve => dialog.finished.connect(() => resolve()))
    }

    // Returns at once; callback(path) gets the cropped square picture's file path.
    function showImagePickerDialog(callback) {
        open(imagePickerDialog, { callback: callback })
    }

    // The station's password prompt; settles once the dialog has closed, after onSuccess ran
    // (only on a right password).
    function showPasswordDialog(onSuccess): var {
        return untilFinished(open(passwordDialog, { onSuccess: onSuccess }))
    }

    // Returns at once; the banner dialog offers its default "Weiter".
    function showBannerDialog(image: string, text: string, title: string) {
        open(bannerDialog, { image: image, text: text, title: title })
    }

    function infoDialog(text: string, options: var): var {
        const title = options && options.title !== undefined ? options.title : qsTr("Info")
        const confirm = options && options.confirm ? options.confirm : null
        return untilFinished(open(alertDialog, {
            title: title, text: text, buttons: [{ text: qsTr("Bestätigen"), action: confirm }]
        }))
    }

    function confirmDialog(question: string, onConfirm, onCancel) {
        open(alertDialog, {
            title: qsTr("Bestätigen"), text: question,
            buttons: [{ text: qsTr("Abbrechen"), action: onCancel }, { text: qsTr("Bestätigen"), action: onConfirm }]
        })
    }

    // message: a LocalizedMessage, { title, message }, already in the current language.
    function messageDialog(message: var, action): var {
        return infoDialog(message.message, { title: message.title, confirm: action })
    }

    // options: [{ text, action }]; extra: { icon, message, onCancelPressed, showCancel }.
    function showNativeDialog(options: var, title: string, extra: var): var {
        const more = extra ?? {}
        return untilFinished(open(nativeDialog, {
            options: options, title: title, icon: more.icon ?? "", message: more.message ?? "",
            onCancelAction: more.onCancelPressed ?? null, showCancel: more.showCancel ?? true
        }))
    }

    // Asks for permission to send notifications. appName: the edition's display name;
    // requestPermission: a function returning a Promise that settles with the answer. Returns the
    // dialog (untilFinished waits for it).
    function showPushNotificationsDialog(appName: string, drivingSchoolTabEnabled: bool, requestPermission): var {
        let dialog = null
        const button = bannerButton.createObject(null, {
            text: qsTr("Weiter"),
            action: () => Promise.resolve(requestPermission()).then(() => dialog.close(),
                                                                     () => console.warn("notification permission request failed"))
        })
        dialog = open(bannerDialog, {
            title: Intl.tr("{name} möchte dir Mitteilungen schicken", { name: appName }),
            text: drivingSchoolTabEnabled
                  ? qsTr("Du erhältst von uns Mitteilungen fürs Lernen, deine Fahrstunden und bei Nachrichten von deiner Fahrschule.")
                  : qsTr("Du erhältst von uns Mitteilungen fürs Lernen wenn du dir ein Ziel setzt."),
            image: "assets/banner/banner_1_app_notification.webp",
            button: button
        })
        dialog.finished.connect(() => button.destroy())
        return dialog
    }
}
