pragma Singleton
import QtQuick
import Nuvra.Intl
import Nuvra.Widgets
import Nuvra.Developer

// Opens barriers and shows each result's banner dialog on the window's dialog host, which
// outlives the scanner page that asked.
QtObject {
    id: dialogs

    readonly property BarrierGate gate: BarrierGate {
        onFinished: (result, title, text, image) => dialogs.showResult(title, text, image)
    }

    function openBarrier(scannedText: string) {
        gate.openBarrier(scannedText)
    }

    function showResult(title: string, text: string, image: string) {
        Dialogs.showBannerDialog(image, Intl.tr(text), Intl.tr(title))
    }
}
