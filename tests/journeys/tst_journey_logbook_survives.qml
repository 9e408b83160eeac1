import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A drive survives every way out. The sample learner starts a new drive from the drawer, records
// it (the Graz loop replayed), types two places, ticks the weather and the road and signs. A
// drawer entry and then the window's close ask first, "Die Aufzeichnung läuft", and "Abbrechen"
// keeps the editor and the recording each time. Then the process is killed (the first test). In
// the next process (the second test, in the same home) her home page offers the drive back with
// its kilometres; "Fortsetzen" opens it with its route, her companion signs, and the drive is
// created once, its route in the request.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    LogbookJourneyCase {
        name: "JourneyLogbookSurvives"
        when: windowShown
        appItem: app
        journey: "logbook_survives"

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

        function openHome(): var {
            verify(Journey.loadLearner())
            verify(Journey.loadLogbook())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            return app.navigator.currentItem.pageItem
        }

        // The leave prompt over the recording editor: "Abbrechen" keeps both.
        function cancelLeavePrompt(editor: var, step: string) {
            const prompt = topDialog()
            compare(prompt.objectName, "logbookLeavePrompt")
            compare(prompt.title, "Möchtest du diese Fahrt speichern?")
            compare(prompt.message, "Die Aufzeichnung läuft")
            shoot(step)
            mouseClick(findChild(prompt.contentItem, "nativeCancel"))
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
            // "Abbrechen" reaches the editor in the event loop's next turn after the prompt has
            // finished; a way out asked for before that finds the first question still open.
            tryVerify(() => editor.leavePrompt === null, 3000)
            wait(50)
            verify(editor.visible)
            verify(findChild(editor, "logbookTrackButton").text.startsWith("Stoppen "))
        }

        function test_1_recordThenKilled() {
            Journey.useSampleTiles()
            Journey.replayDrive("graz_loop.nmea", 10)
            const home = openHome()
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            // "Fahrten", "Neue Fahrt", "Aufzeichnung starten".
            const navigator = findChild(home, "homeNavigator")
            mouseClick(findChild(home, "drawerEntry_logbook"))
            tryVerify(() => findChild(navigator.currentItem, "logbookTab") !== null, 5000)
            tryCompare(navigator, "busy", false)
            mouseClick(findChild(findChild(navigator.currentItem, "logbookTab"), "logbookCreate"))
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            tryCompare(editor.controller, "error", "")
            const track = findChild(editor, "logbookTrackButton")
            mouseClick(track)
            tryVerify(() => track.text.startsWith("Stoppen "), 5000)

            // A suggestion chosen by a click, the next place typed on without one.
            const waypoints = findChild(editor, "waypointsInput")
            mouseClick(waypoints.textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            const route = findChild(editor, "logbookWaypoints")
            tryVerify(() => route.suggestions.length > 0 && route.suggestions[0] === "Graz", 5000, "Graz suggested")
            const options = findChild(route, "waypointOptions")
            tryVerify(() => options.opened && findChild(options.contentItem, "waypointOption_0") !== null)
            mouseClick(findChild(options.contentItem, "waypointOption_0"))
            tryCompare(editor.controller, "waypoints", ["Graz"])
            verify(waypoints.textArea.activeFocus, "the place field keeps the focus")
            keyClick(Qt.Key_W)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_Z)
            tryVerify(() => route.suggestions.indexOf("Weiz") >= 0, 5000, "Weiz suggested")
            keyClick(Qt.Key_Return)
            tryCompare(editor.controller, "waypoints", ["Graz", "Weiz"])
            mouseClick(findChild(editor, "logbookWeather_sun"))
            mouseClick(findChild(editor, "logbookRoad_dry"))
            sign(editor, "logbookStudentSignature")
            const lines = findChild(editor, "routeLines").route
            tryVerify(() => lines.pointCount > 20, 20000, "the route drawn")
            shoot("01_recording")

            // Another drawer entry, then the window's close: each asks, "Abbrechen" stays.
            mouseClick(findChild(home, "drawerEntry_goal"))
            cancelLeavePrompt(editor, "02_drawer_asks")
            compare(home.controller.currentTab, "logbook")
            app.Window.window.close()
            cancelLeavePrompt(editor, "03_window_close_asks")
            verify(app.Window.window.visible)

            // The process ends as in a crash, the recording running. The map and the kept file take
            // the recorded points in the same step.
            tryVerify(() => lines.pointCount > 30, 20000)
            Journey.endAbruptly()
        }

        function test_2_offeredBackAndSaved() {
            Journey.useSampleTiles()
            const home = openHome()
            const offer = topDialog()
            compare(offer.objectName, "unsavedDriveOffer")
            compare(offer.title, "Eine Fahrt wurde nicht gespeichert.")
            verify(/^Fahrt vom \d\d\.\d\d\.\d{4} um \d\d:\d\d Uhr\n[\d,]+ km aufgezeichnet\nGraz - Weiz$/.test(offer.message),
                   offer.message)
            shoot("04_offered_back")
            mouseClick(findChild(offer.contentItem, "nativeOption0"))  // "Fortsetzen"

            const navigator = findChild(home, "homeNavigator")
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 10000)
            tryCompare(navigator, "busy", false)
            tryCompare(editor.controller, "error", "")
            verify(editor.controller.isNew)
            verify(editor.controller.hasRoute)
            compare(findChild(editor, "logbookTrackButton").text, "Aufzeichnung fortsetzen")
            const distance = Number(findChild(editor, "logbookDistanceInput").text)
            verify(distance > 0, "the recorded kilometres taken over")
            compare(Number(findChild(editor, "logbookEndInput").text), Number(findChild(editor, "logbookStartInput").text) + distance)
            compare(findChild(editor, "logbookCarText").text, "Familienauto")
            compare(findChild(editor, "logbookCompanionText").text, "Andrea Muster")
            compare(editor.controller.weatherKeys, ["sun"])
            verify(editor.controller.studentSignature !== null, "the learner's signature kept")
            const lines = findChild(editor, "routeLines").route
            tryVerify(() => lines.pointCount > 30, 5000, "the route kept")
            const points = lines.pointCount
            shoot("05_resumed")

            sign(editor, "logbookCompanionSignature")
            mouseClick(findChild(editor, "logbookEntrySave"))
            tryCompare(navigator, "depth", 1, 5000)
            tryCompare(navigator, "busy", false)
            const bodies = Journey.formBodies("POST", "/v2/student/logbook/entry")
            compare(bodies.length, 1)
            compare(bodies[0].data_points.length, points)
            compare(bodies[0].end_kilometers - bodies[0].start_kilometers, distance)
            shoot("06_saved")
        }
    }
}
