pragma Singleton
import QtQml
import Nuvra.Intl

// Texts with named parameters or a count: Intl.tr("Hallo {name}!", { name: firstName }),
// Intl.trPlural("{amount} Themen durchsuchen...", count, { amount: count }). Plain texts use qsTr().
QtObject {
    // Each function reads the language first, which ties the calling binding to it: the text is
    // evaluated again on every language change, as qsTr() texts are.
    function tr(text: string, params): string {
        void IntlState.language
        return IntlState.i18n(text, params ?? {})
    }

    function trPlural(text: string, count: int, params): string {
        void IntlState.language
        return IntlState.i18nPlural(text, count, params ?? {})
    }
}
