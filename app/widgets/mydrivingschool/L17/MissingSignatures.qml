pragma Singleton
import QtQuick
import Nuvra.Intl

// The card's line on missing signatures: missing is "both", "companion", "student" or empty.
QtObject {
    function missingSignaturesText(missing: string, companionFound: bool, companionFirstname: string): string {
        if (missing === "both")
            return qsTr("Unterschriften fehlen")
        if (missing === "companion")
            return Intl.tr("Unterschrift von {companion} fehlt",
                           { companion: companionFound ? companionFirstname : qsTr("Begleiter") })
        if (missing === "student")
            return qsTr("Deine Unterschrift fehlt")
        return ""
    }
}
