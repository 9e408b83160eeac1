import QtQuick
import Nuvra.Auth
import Nuvra.Developer

// The gate page of the debug screen: the QR scanner for barrier codes. An accepted code goes to
// the gate and the scanner leaves the page's route; the result's dialog opens over the window.
QRCodeScanner {
    id: page
    objectName: "gateDebugScreen"

    scannerType: 1
    resultCallback: text => BarrierDialogs.openBarrier(text)
}
