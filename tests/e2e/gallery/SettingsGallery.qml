import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Developer
import Nuvra.Settings
import Nuvra.SettingDialog
import Nuvra.Theme
import Nuvra.Widgets

// The settings tab and its pages for the learner the sample back-end serves; the harness shows
// each at both sizes and themes, dialogs over the list.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: "Settings gallery"
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    property Item page: null
    property var dialog: null
    readonly property var pages: ({
        "settings_list": listPage, "settings_profile": profilePage, "settings_my_qr_code": qrPage,
        "settings_design": themePage, "settings_language": languagePage,
        "settings_notifications": notificationPage, "settings_catalog": catalogPage, "settings_voting": votingPage,
        "help_signed_in": helpPage, "help_signed_out": helpSignedOutPage, "help_article": helpArticlePage,
        "feedback_screen": feedbackPage, "contact_school": schoolContactPage, "contact_developer": developerContactPage,
        "practice_areas": practiceAreasPage, "debug_border_map": debugPage
    })

    function show(state) {
        hide()
        if (state === "settings_qr_tile") {
            page = listPage.createObject(window.contentItem)
            const tile = findChild(page, "qrCodeExpandableTile")
            if (tile)
                tile.expanded = true
            return
        }
        if (state === "settings_sign_out_waiting") {
            // The harness has three writes waiting: the list shows them, and its sign-out warns.
            page = listPage.createObject(window.contentItem)
            findChild(page, "settingsOptionsList").open("logout")
            return
        }
        if (state === "settings_catalog_dialog" || state === "settings_deletion_dialog" || state === "settings_sign_out") {
            page = (state === "settings_deletion_dialog" ? profilePage : listPage).createObject(window.contentItem)
            if (state === "settings_catalog_dialog")
                dialog = Dialogs.open(catalogDialog, {})
            else if (state === "settings_deletion_dialog")
                dialog = Dialogs.open(deletionDialog, { controller: page.controller })
            else
                Dialogs.confirmDialog(qsTr("Möchtest du dich wirklich abmelden?"), null, null)
            return
        }
        if (state === "feedback_choice" || state === "feedback_dialog") {
            page = listPage.createObject(window.contentItem)
            dialog = state === "feedback_choice" ? FeedbackDialogs.openFeedback()
                                                 : FeedbackDialogs.openRatingDialog(3, qsTr("Wie gefällt dir die App?"))
            return
        }
        if (state === "practice_area_map" || state === "practice_area_address") {
            page = practiceAreasPage.createObject(window.contentItem)
            dialog = PracticeAreaSheets.showPracticeAreaDetails(page.controller.area(state === "practice_area_map" ? 0 : 1))
            return
        }
        if (state === "debug_drawer" || state === "debug_gate") {
            page = debugPage.createObject(window.contentItem)
            if (state === "debug_gate")
                page.select(1)
            else
                page.drawer.open()
            return
        }
        if (state.startsWith("gate_dialog_")) {
            page = debugPage.createObject(window.contentItem)
            BarrierDialogs.openBarrier("Android GUID: 0 KeyCode: " + state.slice("gate_dialog_".length))
            return
        }
        if (state === "contact_choice") {
            page = helpPage.createObject(window.contentItem)
            const button = findChild(page, "contactButton")
            if (button)
                dialog = button.showHelpTopicsDialog()
            return
        }
        page = pages[state].createObject(window.contentItem)
    }

    function hide() {
        if (DialogHost.top)
            DialogHost.top.close()
        dialog = null
        if (page)
            page.destroy()
        page = null
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    Component.onCompleted: DialogHost.root = window.contentItem

    Component { id: listPage; ProfileAvatarScreen { anchors.fill: parent } }
    Component { id: profilePage; ProfileScreen { anchors.fill: parent } }
    Component { id: qrPage; MyQrCodeTab { anchors.fill: parent } }
    Component { id: themePage; ThemeSettingsTab { anchors.fill: parent } }
    Component { id: languagePage; LanguageSettingsTab { anchors.fill: parent } }
    Component { id: notificationPage; NotificationSettingsTab { anchors.fill: parent } }
    Component { id: catalogPage; CatalogSettingsTab { anchors.fill: parent } }
    Component { id: votingPage; VotingScreen { anchors.fill: parent } }
    Component { id: helpPage; HelpScreen { anchors.fill: parent; viewType: "signedIn" } }
    Component { id: helpSignedOutPage; HelpScreen { anchors.fill: parent; viewType: "signedOut" } }
    Component { id: helpArticlePage; HelpArticleDetailScreen { anchors.fill: parent; articleId: "ticket-fehlermeldungen" } }
    Component { id: feedbackPage; FeedbackScreen { anchors.fill: parent } }
    Component { id: schoolContactPage; DrivingSchoolInfoScreen { anchors.fill: parent; isDeveloperCard: false } }
    Component { id: developerContactPage; DrivingSchoolInfoScreen { anchors.fill: parent; isDeveloperCard: true } }
    Component { id: practiceAreasPage; PracticeAreas { anchors.fill: parent } }
    Component { id: debugPage; DebugScreen { anchors.fill: parent } }
    Component { id: catalogDialog; QuestionCatalogDialog { destroyOnClose: true } }
    Component { id: deletionDialog; AccountDeletionConfirmDialog { destroyOnClose: true } }
}
