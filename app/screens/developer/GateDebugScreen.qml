import QtQuick
import Nuvra.Auth
import Nuvra.Developer

// The gate page of the debug screen: the QR scanner for barrier codes. An accepted code goes to
// the gate and the scanner leaves the page's route; the result's dialog opens over the window.
QRCodeScanner {
    id: page
    objectName: "gateDebugScreen"

    // The navigator the page stands on, as the debug screen's app bar finds it.
    function navigatorOf(): var {
        for (let item = page.parent; item; item = item.parent) {
            if (item.navigatorModel !== undefined)
                return item.navigatorModel
        }
        return null
    }

    scannerType: 1
    resultCallback: text => BarrierDialogs.openBarrier(text)
    closeContainer: () => {
        const navigator = page.navigatorOf()
        if (navigator)
            navigator.pop()
    }
}
