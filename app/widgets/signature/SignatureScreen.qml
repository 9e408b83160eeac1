import QtQuick
import Nuvra.Signature
import Nuvra.Theme

// The drawing screen of the logbook's signatures: a blue pen, "Fertig" saves.
SignatureDrawingPage {
    id: screen

    // Set by the open container that shows the screen; else the screen pops its page.
    property var closeContainer: null

    objectName: "signatureScreen"
    penColor: "#0000FF"
    penWidth: 3
    buttonColor: Theme.colors.primary
    undoTooltip: qsTr("Rückgänig machen")
    saveLabel: qsTr("Fertig")
    saveIcon: SignatureIcons.check
    leaveTitle: qsTr("Möchtest du diese Unterschrift speichern?")
    closeAction: () => {
        if (screen.closeContainer)
            screen.closeContainer()
        else if (screen.navigator)
            screen.navigator.pop()
    }

    // A focused field would keep its keyboard over the drawing.
    Component.onCompleted: forceActiveFocus()
}
