pragma Singleton
import QtQml

// Texts with named parameters or a count: Intl.tr("Hallo {name}!", { name: firstName }),
// Intl.trPlural("{amount} Themen durchsuchen...", count, { amount: count }). Plain texts use qsTr().
QtObject {
    // Reading the language ties the calling binding to it, so the text follows every change.
    function tr(text: string, params): string {
        return IntlState.language === "" ? text : IntlState.i18n(text, params ?? {})
    }

    function trPlural(text: string, count: int, params): string {
        return IntlState.language === "" ? text : IntlState.i18nPlural(text, count, params ?? {})
    }
}
