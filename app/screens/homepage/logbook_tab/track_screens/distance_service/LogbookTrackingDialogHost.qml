import QtQuick
import Nuvra.Widgets
import Nuvra.LogbookTracking

// The drive recorder's dialogs, over whatever page is on top: the location permission's, the
// leaving-Austria warning and its failures for the central error dialog.
Item {
    id: host

    function ask(requestId: int, title: string, message: string, options: var) {
        let chosen = false
        const marked = options.map(option => ({ text: option.text, action: () => { chosen = option.chosen } }))
        Dialogs.showNativeDialog(marked, title, { message: message, showCancel: false })
            .then(() => TrackingDialogs.answer(requestId, chosen))
    }

    Connections {
        target: TrackingDialogs

        function onExplainLocationAccessRequested(requestId: int) {
            host.ask(requestId, qsTr("Standortzugriff für Fahrtenbuch"),
                     qsTr("Wir verwenden deinen Standort, um deine Fahrtstrecken im Fahrtenbuch aufzuzeichnen – ausschließlich während einer aktiven Aufzeichnung. Damit die Aufzeichnung während der Autofahrt zuverlässig weiterläuft, auch wenn du dein Handy sperrst oder kurz andere Apps nutzt, benötigt die App zusätzlich die Berechtigung für Standortzugriff im Hintergrund. Du kannst die Aufzeichnung jederzeit stoppen. Im nächsten Schritt wirst du um die Standort-Berechtigungen gebeten."),
                     [{ text: qsTr("Verstanden"), chosen: true }])
        }
        function onLocationBlockedRequested(requestId: int) {
            host.ask(requestId, qsTr("Standortberechtigung blockiert"),
                     qsTr("Du hast den Standortzugriff dauerhaft abgelehnt. Damit die Fahrtenbuch-Aufzeichnung funktioniert, musst du die Berechtigung manuell in den Geräte-Einstellungen aktivieren."),
                     [{ text: qsTr("Abbrechen"), chosen: false }, { text: qsTr("Einstellungen öffnen"), chosen: true }])
        }
        function onLeavingAustriaRequested(requestId: int) {
            host.ask(requestId, qsTr("Du verlässt Österreich!"),
                     qsTr("Du verlässt Österreich. Während Ihrer Ausbildung dürfen Sie das Land nicht verlassen, da dies als Fahren ohne Führerschein gilt."),
                     [{ text: qsTr("Okay"), chosen: true }])
        }
        function onFailed(failure: var) {
            DialogExtension.handle(failure)
        }
    }
}
