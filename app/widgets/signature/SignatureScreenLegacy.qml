import QtQuick
import Nuvra.Signature

// The drawing screen of the lesson pages' signatures: a black pen, "Speichern" saves, and the
// owner closes it.
SignatureDrawingPage {
    objectName: "signatureScreenLegacy"
    penColor: "black"
    penWidth: 2
    buttonColor: "#FFFF8A65"
    undoTooltip: qsTr("Rückgängig machen")
    saveLabel: qsTr("Speichern")
    saveIcon: SignatureIcons.save
    leaveTitle: qsTr("Speichern")
    leaveMessage: qsTr("Möchtest du zurück ohne diese Unterschrift zu speichern?")
}
