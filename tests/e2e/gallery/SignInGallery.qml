import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Auth
import Nuvra.Theme
import Nuvra.Widgets

// The sign-in screens: ticket code, confirmation, language choice and e-mail sign-in, each
// shown once its parts have faded in.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Sign-in gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    Component.onCompleted: DialogHost.root = window.contentItem

    property Item screen: null

    // "sign_in_ticket", "sign_in_confirm", "sign_in_language", "sign_in_mail", "sign_in_scanner",
    // "sign_in_intro", "sign_in_update", "sign_in_start".
    function show(state) {
        hide()
        const component = { sign_in_ticket: ticket, sign_in_confirm: confirm, sign_in_language: language,
                            sign_in_mail: mail, sign_in_scanner: scanner, sign_in_intro: intro,
                            sign_in_update: update, sign_in_start: start }[state]
        screen = component.createObject(window.contentItem, { animateEntrance: false })
    }

    function hide() {
        if (screen)
            screen.destroy()
        screen = null
    }

    Component {
        id: ticket
        LicenseSignInScreen { anchors.fill: parent }
    }
    Component {
        id: confirm
        LicenseConfirmScreen {
            property bool animateEntrance
            anchors.fill: parent
            firstname: "LENA"
            surname: "MUSTER-HUBER"
            ticket: "MURB-7K2Q-94XT-L3NA"
        }
    }
    Component {
        id: language
        DifferentLanguageScreen { anchors.fill: parent }
    }
    Component {
        id: mail
        LoginScreen { anchors.fill: parent }
    }
    Component {
        id: intro
        // The intro always plays its entrance; the shot waits for it.
        SplashScreen {
            property bool animateEntrance
            anchors.fill: parent
        }
    }
    Component {
        id: update
        UpdateAppScreen { anchors.fill: parent }
    }
    Component {
        id: start
        // Its start decision runs too; nothing here shows where it leads.
        DataFetcherScreen {
            property bool animateEntrance
            anchors.fill: parent
        }
    }
    Component {
        id: scanner
        QRCodeScanner {
            property bool animateEntrance
            anchors.fill: parent
        }
    }
}
