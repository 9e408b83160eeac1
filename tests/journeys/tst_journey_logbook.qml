import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// The sample learner opens her logbook from the drawer: the drive under way and the closed
// first training drive with their kilometres, one drive missing a signature. She starts a new
// drive (start from the family car's last drive, 25 km, "gra" and Enter for Graz, sunny and
// dry) and, without signatures, is told what is missing; she discards it. A drive of 3 October,
// before the first training drive, opens locked.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "JourneyLogbook"
        when: windowShown

        function shoot(name: string) {
            verify(Journey.settle(app), "the view came to rest")
            grabImage(app).save(Journey.artifact("logbook", name))
            verify(Journey.exists("logbook", name), name)
        }

        function topDialog(): var {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            return DialogHost.top
        }

        function closeTopDialog(objectName: string) {
            const button = findChild(topDialog().contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function test_logbook() {
            verify(Journey.loadLearner())
            Journey.loadLogbook()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            // 1. The drawer's logbook entry.
            const navigator = findChild(home, "homeNavigator")
            mouseClick(findChild(home, "drawerEntry_logbook"))
            tryVerify(() => findChild(navigator.currentItem, "logbookTab") !== null, 5000)
            tryCompare(navigator, "busy", false)
            const tab = findChild(navigator.currentItem, "logbookTab")
            shoot("01_logbook_tab")
            let entries = null
            tryVerify(() => (entries = findChild(tab, "logbookEntries")) !== null, 5000, "the segment list")
            let header = null
            tryVerify(() => (header = findChild(tab, "segmentHeader_s0")) !== null, 5000, "the first header")
            compare(findChild(header, "segmentTitle").text, "214 km von 1000 km")
            const incomplete = findChild(tab, "incompleteChip")
            compare(incomplete.text, "Unvollständig (1)")
            shoot("01_logbook_tab")

            // 2. A new drive, told what is missing, then discarded.
            mouseClick(findChild(tab, "logbookCreate"))
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            tryCompare(editor.controller, "error", "")
            const start = findChild(editor, "logbookStartInput")
            tryVerify(() => start.text.length > 0, 3000)
            const startKilometers = Number(start.text)
            mouseClick(findChild(editor, "logbookDistanceInput"))
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_5)
            compare(findChild(editor, "logbookEndInput").text, String(startKilometers + 25))
            const waypoints = findChild(editor, "waypointsInput")
            mouseClick(waypoints.textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            const route = findChild(editor, "logbookWaypoints")
            tryVerify(() => route.suggestions.length > 0 && route.suggestions[0] === "Graz", 5000, "Graz suggested")
            shoot("02_place_suggestions")
            keyClick(Qt.Key_Return)
            tryCompare(editor.controller, "waypoints", ["Graz"])
            mouseClick(findChild(editor, "logbookWeather_sun"))
            mouseClick(findChild(editor, "logbookRoad_dry"))
            compare(editor.controller.weatherKeys, ["sun"])
            compare(editor.controller.roadKeys, ["dry"])
            const save = findChild(editor, "logbookEntrySave")
            mouseClick(save)
            const banner = topDialog()
            compare(findChild(banner.contentItem, "bannerTitle").text, "Eingaben fehlen oder sind unausreichend")
            compare(findChild(banner.contentItem, "bannerText").text, "Unterschrift fehlt")
            shoot("03_missing_signatures")
            closeTopDialog("bannerPrimaryButton")
            compare(Journey.formParts("POST", "/v2/student/logbook/entry").length, 0)

            mouseClick(findChild(editor, "desktopCloseAction"))
            const prompt = topDialog()
            mouseClick(findChild(prompt.contentItem, "nativeOption1"))  // "Verwerfen"
            tryCompare(navigator, "depth", 1)
            tryCompare(navigator, "busy", false)

            // 3. A drive before the first training drive opens locked.
            let card = null
            for (let drags = 0; drags < 6 && !visibleIn(entries, card = findChild(tab, "entryCard_entry-8b01c4e1")); ++drags)
                dragUp(entries)
            verify(visibleIn(entries, card), "the 3 October drive is in view")
            mouseClick(card)
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            const locked = topDialog()
            compare(findChild(locked.contentItem, "bannerTitle").text, "Eintrag gesperrt")
            verify(editor.locked)
            compare(findChild(editor, "logbookStartInput").enabled, false)
            compare(findChild(editor, "logbookEntryDelete").enabled, false)
            shoot("04_locked_drive")
            closeTopDialog("bannerPrimaryButton")
        }

        function visibleIn(entries: var, card: var): bool {
            if (!card)
                return false
            const top = card.mapToItem(entries, 0, 0).y
            return top >= 44 && top + card.height <= entries.height
        }

        // Drags the segment list up by half its height.
        function dragUp(entries: var) {
            const x = entries.width / 2
            let y = entries.height - 40
            mousePress(entries, x, y)
            for (let step = 0; step < 10; ++step) {
                y -= entries.height / 20
                mouseMove(entries, x, y)
            }
            mouseRelease(entries, x, y)
            tryVerify(() => !entries.children[0].moving, 3000)
        }
    }
}
