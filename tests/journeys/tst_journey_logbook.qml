import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// The sample learner opens her logbook from the drawer: the drive under way and the closed
// first training drive with their kilometres, one drive missing its signatures. She and her
// companion sign that drive with the mouse and she saves it. She starts a new drive (start from
// the family car's last drive, 25 km, "gra" and Enter for Graz, sunny and dry), is told that the
// signatures are missing, has both drawn and creates it. A further new drive she discards. A
// drive of 3 October, before the first training drive, opens locked.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    LogbookJourneyCase {
        name: "JourneyLogbook"
        when: windowShown
        appItem: app
        journey: "logbook"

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
            verify(Journey.loadLogbook())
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

            // 2. The 12 December drive: both sign, "Speichern"; nothing is missing any more.
            let card = findChild(tab, "entryCard_entry-8b07c4e1")
            verify(visibleIn(entries, card), "the 12 December drive is in view")
            mouseClick(card)
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            tryCompare(editor.controller, "error", "")
            sign(editor, "logbookStudentSignature", "02_learner_signing")
            sign(editor, "logbookCompanionSignature")
            shoot("02_drive_signed")
            const update = findChild(editor, "logbookEntrySave")
            tryVerify(() => update.visible, 3000, "the save button")
            compare(update.text, "Speichern")
            mouseClick(update)
            tryCompare(navigator, "depth", 1, 5000)
            tryCompare(navigator, "busy", false)
            compare(Journey.formParts("PATCH", "/v2/student/logbook/entry/entry-8b07c4e1"),
                    [["body", "signature_student", "signature_companion"]])
            tryVerify(() => !incomplete.visible, 5000, "the chip of incomplete drives went")
            shoot("02_drive_saved")

            // 3. A new drive: told what is missing, then signed and created.
            mouseClick(findChild(tab, "logbookCreate"))
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            tryCompare(editor.controller, "error", "")
            const start = findChild(editor, "logbookStartInput")
            tryVerify(() => start.text.length > 0, 3000)
            compare(start.text, "45996")
            typeDistance(editor, "25")
            compare(findChild(editor, "logbookEndInput").text, "46021")
            const waypoints = findChild(editor, "waypointsInput")
            mouseClick(waypoints.textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            const route = findChild(editor, "logbookWaypoints")
            tryVerify(() => route.suggestions.length > 0 && route.suggestions[0] === "Graz", 5000, "Graz suggested")
            shoot("03_place_suggestions")
            keyClick(Qt.Key_Return)
            tryCompare(editor.controller, "waypoints", ["Graz"])
            mouseClick(findChild(editor, "logbookWeather_sun"))
            mouseClick(findChild(editor, "logbookRoad_dry"))
            compare(editor.controller.weatherKeys, ["sun"])
            compare(editor.controller.roadKeys, ["dry"])
            const save = findChild(editor, "logbookEntrySave")
            compare(save.text, "Erstellen")
            mouseClick(save)
            const banner = topDialog()
            compare(findChild(banner.contentItem, "bannerTitle").text, "Eingaben fehlen oder sind unzureichend")
            compare(findChild(banner.contentItem, "bannerText").text, "Unterschrift fehlt")
            shoot("03_missing_signatures")
            closeTopDialog("bannerPrimaryButton")
            compare(Journey.formParts("POST", "/v2/student/logbook/entry").length, 0)

            sign(editor, "logbookStudentSignature")
            sign(editor, "logbookCompanionSignature")
            shoot("03_new_drive_signed")
            mouseClick(save)
            tryCompare(navigator, "depth", 1, 5000)
            tryCompare(navigator, "busy", false)
            compare(Journey.formParts("POST", "/v2/student/logbook/entry"),
                    [["body", "signature_student", "signature_companion"]])
            const list = entries.children[0]
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).waypointsText === "Graz", 5000,
                      "the new drive on top")
            const newest = list.itemAtIndex(0)
            verify(newest.entryId !== "entry-8b07c4e1")
            compare(newest.kilometers, "25")
            tryCompare(findChild(findChild(tab, "segmentHeader_s0"), "segmentTitle"), "text", "239 km von 1000 km")
            shoot("03_new_drive_created")

            // 4. Another new drive, discarded: the logbook stays as it was.
            mouseClick(findChild(tab, "logbookCreate"))
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            typeDistance(editor, "12")
            mouseClick(findChild(editor, "desktopCloseAction"))
            const prompt = topDialog()
            shoot("04_leave_prompt")
            mouseClick(findChild(prompt.contentItem, "nativeOption1"))  // "Verwerfen"
            tryCompare(navigator, "depth", 1)
            tryCompare(navigator, "busy", false)
            compare(Journey.formParts("POST", "/v2/student/logbook/entry").length, 1)
            compare(findChild(findChild(tab, "segmentHeader_s0"), "segmentTitle").text, "239 km von 1000 km")

            // 5. A drive before the first training drive opens locked.
            card = null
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
            shoot("05_locked_drive")
            closeTopDialog("bannerPrimaryButton")
        }

        function visibleIn(entries: var, card: var): bool {
            if (!card)
                return false
            const top = card.mapToItem(entries, 0, 0).y
            return top >= 44 && top + card.height <= entries.height
        }

        // Drags a list up by half its height.
        function dragUp(entries: var) {
            const x = entries.width / 2
            let y = entries.height - 40
            mousePress(entries, x, y)
            for (let step = 0; step < 10; ++step) {
                y -= entries.height / 20
                mouseMove(entries, x, y)
            }
            mouseRelease(entries, x, y)
            const view = entries instanceof Flickable ? entries : entries.children[0]
            tryVerify(() => !view.moving, 3000)
        }
    }
}
