import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Markdown
import Nuvra.Chips
import Nuvra.Frame
import Nuvra.Animations

// Every shared control on one page; the harness opens each dialog over it in turn.
ApplicationWindow {
    id: window

    width: 1200
    height: 900
    visible: true
    title: "Widgets gallery"
    // The page behind the controls and dialogs follows the theme like every page of the app.
    color: Theme.scaffoldBackgroundColor
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    Component.onCompleted: DialogHost.root = window.contentItem

    // Opens the dialog of one gallery state over the page.
    function show(state) {
        switch (state) {
        case "error_dialog":
            return DialogExtension.handle({ type: "request", kind: "badResponse", hasResponse: true, status: 404,
                                            body: { detail: "not found" } })
        case "error_dialog_offline":
            return DialogExtension.handle({ type: "request", kind: "connectionError", socketError: true })
        case "server_error":
            return DialogExtension.handle({ type: "request", kind: "badResponse", hasResponse: true, status: 500,
                                            body: { error: "database unavailable" } })
        case "banner_dialog":
            return Dialogs.showBannerDialog("assets/banner/banner_19_request_cancelled.webp",
                                            "Die Anfrage wurde abgebrochen.", "Anfrage abgebrochen")
        case "push_dialog":
            return Dialogs.showPushNotificationsDialog("Nuvra", true, () => new Promise(() => {}))
        case "native_dialog":
            return Dialogs.showNativeDialog([{ text: "Kamera" }, { text: "Galerie" }], "Bild wählen",
                                            { icon: Icons.info, message: "Woher soll das Bild kommen?" })
        case "info_dialog":
            return Dialogs.infoDialog("Deine Änderungen wurden gespeichert.", {})
        case "confirm_dialog":
            return Dialogs.confirmDialog("Willst du dich wirklich abmelden?", null, null)
        case "snack_bar":
            return SnackBars.showNuvraSnackbar("Frage gespeichert")
        case "markdown_article":
        case "chips_field":
        case "container_opening":
            window.width = 1200
            return cover.show(state)
        case "markdown_article_narrow":
        case "chips_field_narrow":
            window.width = 500
            return cover.show(state.replace("_narrow", ""))
        }
    }

    function hide() {
        cover.page = ""
        window.width = 1200
        if (DialogHost.top)
            DialogHost.top.close()
        if (SnackBars.current)
            SnackBars.current.close()
    }

    header: SimpleAppBar {
        title: "Galerie"
        navigator: ({ depth: 2, pop: () => {} })
        actions: [ SimpleBadge { text: "Neu"; filled: true } ]
    }

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 32
        GridLayout {
            id: grid
            x: 16; y: 16
            width: parent.width - 32
            columns: 3
            columnSpacing: 24
            rowSpacing: 16

            SimpleButton { text: "Prüfung starten"; pressAction: () => {}; Layout.columnSpan: 2 }
            SimpleButton { text: "Deaktiviert"; implicitWidth: 250 }
            ColumnLayout {
                spacing: 4
                SimpleTonalButton { text: "Deine Fahrschule"; type: SimpleTonalButton.Type.Upper; pressAction: () => {}; Layout.fillWidth: true }
                SimpleTonalButton { text: "Entwickler der App"; type: SimpleTonalButton.Type.Lower; pressAction: () => {}; Layout.fillWidth: true }
                SimpleTonalButton { text: "Ohne Aktion"; type: SimpleTonalButton.Type.Single; Layout.fillWidth: true }
            }
            ColumnLayout {
                SimpleTextField { placeholderText: "E-Mail"; Layout.fillWidth: true }
                SimpleTextField { placeholderText: "Passwort"; obscureText: true; text: "geheim"; Layout.fillWidth: true }
                SearchBar { placeholderText: "Fragen durchsuchen"; Layout.fillWidth: true }
            }
            Rectangle {
                color: Material.primary; radius: 8
                implicitWidth: 200; implicitHeight: 120
                Row { anchors.centerIn: parent; spacing: 8; SimpleIconButton { iconPath: Icons.info } }
                WindowButtons { anchors.right: parent.right; lightForeground: true }
            }
            SimpleCard {
                title: "Karte"
                innerPadding: 16
                Layout.fillWidth: true
                Label { text: "Inhalt der Karte" }
            }
            SimpleCollapsedCard {
                title: "Eingeklappt"
                Layout.fillWidth: true
                Label { x: 16; text: "Inhalt" }
            }
            Row {
                spacing: 8
                SimpleBadge { text: "Theorie"; iconPath: Icons.info }
                SimpleBadge { text: "Gefüllt"; filled: true }
                SimpleBadge { text: "Antippen"; action: () => {} }
            }
            EmptyView { iconPath: Icons.search; text: "Keine Fragen gefunden. Versuche einen anderen Suchbegriff." }
            StarRating { size: 28; rating: 3; action: () => {} }
            Row {
                spacing: 8
                AvatarCircle { name: "Anna Berger" }
                AvatarCircle { name: "émile zola"; scale_: 1.4 }
                AvatarCircle { name: "" }
                IconContainer { PathIcon { path: Icons.info; color: Material.primary } }
                NuvraEmoji { text: "🚗" }
            }
            Row {
                spacing: 8
                SelectableIconCard { iconPath: Icons.starFilled; label: "Ausgewählt"; selected: true; changeAction: () => {} }
                SelectableIconCard { iconPath: Icons.starOutlined; label: "Nicht ausgewählt"; changeAction: () => {} }
            }
            SelectableCard { selected: true; action: () => {}; Label { padding: 16; text: "Auswählbare Karte" } }
            Loadable {
                loading: true
                implicitWidth: 240; implicitHeight: 80
                Button { text: "Speichern"; anchors.centerIn: parent }
            }
            ErrorCard { message: "logbook is null"; Layout.columnSpan: 2; Layout.fillWidth: true }
            WindowCaption { operatingSystemVersion: "Windows 11 Pro (Build 22631)" }
        }
    }

    // A page over the controls for the views that fill a page.
    Rectangle {
        id: cover
        property string page
        function show(name) { page = name }
        anchors.fill: parent
        visible: page !== ""
        color: Theme.scaffoldBackgroundColor
        z: 10

        Loader {
            anchors.fill: parent
            active: cover.page === "markdown_article"
            sourceComponent: NuvraMarkdownWidget { text: window.galleryArticle }
        }

        Loader {
            x: 24; y: 24
            width: Math.min(parent.width - 48, 600)
            active: cover.page === "chips_field"
            sourceComponent: chipsField
        }

        Loader {
            anchors.fill: parent
            active: cover.page === "container_opening"
            sourceComponent: containerOpening
        }
    }

    // A card half way into its page: the morph held at its middle for the picture.
    Component {
        id: containerOpening
        RootNavigatorView {
            initialRoute: "NavigationRoute.homepage"
            pages: ({ "HomePageScreen": openingSource })
        }
    }

    Component {
        id: openingSource
        Item {
            OpenContainer {
                id: openingCard
                x: 40; y: 60
                width: 320
                closedColor: Theme.cardColor
                openColor: Theme.scaffoldBackgroundColor
                transitionDuration: 1e9
                closedBuilder: Label { padding: 24; text: "Grundwissen · 120 Fragen"; font: Theme.text.titleMedium.font }
                openBuilder: Page {
                    header: SimpleAppBar { title: "Grundwissen" }
                    Label { x: 24; y: 24; text: "Alle Fragen dieses Moduls" }
                }
                onRouteChanged: if (route && route.progress < 0.5) { route.progress = 0.5; route.runTo(1) }
            }
            // Opened once the card has its place on the shown page.
            Timer { interval: 100; running: true; onTriggered: openingCard.openContainer() }
        }
    }

    Component {
        id: chipsField
        ChipsInput {
            placeholderText: "Zwischenstopps"
            values: ["Wien", "St. Pölten", "Linz"]
            chipBuilder: Rectangle {
                property var value
                property var deleteAction
                implicitWidth: chipLabel.implicitWidth + 40
                implicitHeight: 28
                radius: 14
                color: Theme.colors.secondaryContainer
                Label { id: chipLabel; x: 12; anchors.verticalCenter: parent.verticalCenter; text: parent.value ?? "" }
                Label { anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; text: "×" }
            }
            Component.onCompleted: textArea.insert(textArea.length, "Gr")
        }
    }

    readonly property string galleryArticle: [
        "# Hilfe zur Fahrschul-App",
        "Diese Seite zeigt **jede** Art von Inhalt, _kursiv_, ~~durchgestrichen~~ und `Code`.",
        "Ein [Link](https://example.com) sieht aus wie ein Link. Rohes HTML wie <b>fett</b> bleibt Text.",
        "## Fortschritt",
        "<nuvra-widget>grade_card</nuvra-widget>",
        "<nuvra-widget>learning_algo_time</nuvra-widget>",
        "Fragen fallen nach %learning_algo_time% Tagen. Autorennotiz unten wird nicht gezeigt.",
        "#ToDo: Bild tauschen",
        "<nuvra-widget>Grade_Card</nuvra-widget>",
        "### Listen",
        "- Theorie lernen\n- Prüfung simulieren\n  1. Modul wählen\n  2. Starten",
        "- [x] erledigt",
        "> Tipp: Lerne jeden Tag ein wenig.",
        "---",
        "| Modul | Fragen |\n|:--|--:|\n| Grundwissen | 120 |\n| B | 80 |",
        "```\nCode-Block\n```",
        "![Bild](assets://assets/banner/banner_13_no_internet_laptop.svg?width=200&align=left)",
        "![Erklärvideo](https://example.com/video.mp4)",
        "![](help://missing.md)",
        "![](file:///etc/hostname)"
    ].join("\n\n")
}
