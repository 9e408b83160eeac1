pragma Singleton
import QtQuick
import Nuvra.WidgetSupport
import Nuvra.Intl

// The one place a caught failure goes: it picks the texts and picture for the failure and shows
// the error dialog, or hands an error response to the caller's handler for its status.
//
// A failure is { type: "request", kind, socketError, hasResponse, status, body, path, text, queued },
// { type: "localized", title, message } or anything else (a thrown Error: its text is shown).
QtObject {
    readonly property Component errorDialog: DialogHost.components().errorDialog

    function report(failure: var): var {
        if (failure && (failure.type === "request" || failure.type === "localized"))
            return failure
        return { type: "other", text: failure === undefined || failure === null ? "" : String(failure) }
    }

    // Returns at once; the dialog shows on its own. A write that the offline queue keeps did
    // not fail: it is saved for later, and said so in a snack bar.
    function handle(failure, confirm, handlers) {
        if (failure && failure.queued) {
            SnackBars.showNuvraSnackbar(qsTr("Wird gesendet, sobald du online bist"))
            return
        }
        apiErrorDialog(failure, confirm, handlers).catch(error => console.warn("error dialog not shown:", error))
    }

    // Settles once the dialog is open, or with the matching handler's result.
    function apiErrorDialog(failure, confirm, handlers): var {
        return new Promise((resolve, reject) => {
            const root = DialogHost.root
            if (!root) {
                reject(new Error("no root view"))
                return
            }
            const own = handlers ?? []
            const details = report(failure)
            const shown = Widgets.classifyFailure(details, own.map(h => h.statusCode))
            const body = details.body === undefined || details.body === null ? {} : details.body
            let title = shown.title, message = shown.message
            try {
                if (shown.outcome === "callerHandler") {
                    resolve(own[shown.handlerIndex].handler(root, body))
                    return
                }
                if (shown.translate) {
                    title = Intl.tr(shown.title, {})
                    message = Intl.tr(shown.message, shown.messageParams)
                }
                if (shown.outcome === "defaultHandler") {
                    Dialogs.showBannerDialog(shown.picture, message, title)
                    resolve(undefined)
                    return
                }
            } catch (error) {
                console.debug("F" + error)
                title = Intl.tr("Unbekannter Fehler", {})
                message = Intl.tr("Ein unerwarteter Fehler trat auf.", {})
            }
            Dialogs.open(errorDialog, {
                title: title, text: message, image: shown.picture, summary: shown.summary,
                details: shown.details, confirm: confirm ?? null
            })
            resolve(undefined)
        })
    }
}
