import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// The sample learner adds a car in the logbook's settings ("g 123 ab" and Enter: "G 123 AB",
// last in the list), goes back and records a new drive from Ehrenhausen to Spielfeld, where it
// crosses into Slovenia: the recording stops, "Du verlässt Österreich!" sounds until "ok", and
// the drive keeps its distance, its end and its places. A tap on the map opens "Karte".
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyLogbookTracking"
        appItem: app
        journey: "logbook_tracking"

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

        function typeText(text: string) {
            for (const character of text) {
                if (character === " ")
                    keyClick(Qt.Key_Space)
                else if (character >= "0" && character <= "9")
                    keyClick(Qt.Key_0 + Number(character))
                else
                    keyClick(character)
            }
        }

        function test_recordADriveOverTheBorder() {
            Journey.useSampleTiles()
            Journey.replayDrive("border_drive.nmea", 25)
            verify(Journey.loadLearner())
            Journey.loadLogbook()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            const navigator = findChild(home, "homeNavigator")
            mouseClick(findChild(home, "drawerEntry_logbook"))
            tryVerify(() => findChild(navigator.currentItem, "logbookTab") !== null, 5000)
            tryCompare(navigator, "busy", false)
            const tab = findChild(navigator.currentItem, "logbookTab")

            // 1. "Fahrtenbuch Einstellungen", "Auto hinzufügen", "g 123 ab", Enter.
            mouseClick(findChild(tab, "logbookSettings"))
            let settings = null
            tryVerify(() => (settings = findChild(navigator.currentItem, "l17SettingsTab")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            const cars = settings.controller.cars
            const carsBefore = cars.count
            shoot("01_settings")
            mouseClick(findChild(settings, "addCarButton"))
            const dialog = topDialog()
            compare(dialog.objectName, "carPersistDialog")
            compare(findChild(dialog.contentItem, "persistDialogTitle").text, "Auto hinzufügen")
            const plate = findChild(dialog.contentItem, "plateField").input
            mouseClick(plate)
            tryVerify(() => plate.activeFocus, 3000)
            typeText("g 123 ab")
            compare(plate.text, "G 123 AB")
            shoot("02_car_dialog")
            keyClick(Qt.Key_Return)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 5000)
            tryCompare(cars, "count", carsBefore + 1)
            const lastRow = findChild(settings, "carRow" + carsBefore)
            verify(lastRow, "the new car's row")
            compare(lastRow.contentItem.children[0].children[0].text, "G 123 AB")
            compare(Journey.requests("POST", "/v2/student/logbook/car").length, 1)
            shoot("03_car_listed_last")

            // 2. Back, "Neue Fahrt", "Aufzeichnung starten".
            mouseClick(findChild(settings, "desktopCloseAction"))
            tryCompare(navigator, "depth", 1)
            tryCompare(navigator, "busy", false)
            mouseClick(findChild(tab, "logbookCreate"))
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            const track = findChild(editor, "logbookTrackButton")
            compare(track.text, "Aufzeichnung starten")
            mouseClick(track)
            tryVerify(() => track.text.startsWith("Stoppen ") && track.text.endsWith(" km"), 5000)
            const lines = findChild(editor, "routeLines").route
            tryVerify(() => lines.lineCount === 1 && lines.pointCount > 20, 10000,
                      "the line drawn")
            shoot("04_recording")

            // 3. Over the border: the warning, "ok"; the drive keeps what was recorded.
            let warning = null
            tryVerify(() => (warning = DialogHost.top) !== null && warning.opened && warning.title === "Du verlässt Österreich!",
                      40000, "the leaving-Austria warning")
            compare(track.text, "Aufzeichnung fortsetzen")
            shoot("05_leaving_austria")
            mouseClick(findChild(warning.contentItem, "nativeOption0"))  // "ok"
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
            const distance = Number(editor.controller.distanceText)
            verify(distance >= 7 && distance <= 8, "7 to 8 km recorded: " + editor.controller.distanceText)
            compare(Number(findChild(editor, "logbookEndInput").text),
                    Number(findChild(editor, "logbookStartInput").text) + distance)
            tryVerify(() => editor.controller.waypoints.length >= 2, 5000, "the places named")
            compare(editor.controller.waypoints[0], "Ehrenhausen")
            compare(editor.controller.waypoints[editor.controller.waypoints.length - 1], "Spielfeld")
            shoot("06_drive_taken_over")

            // 4. The map tapped: "Karte".
            mouseClick(findChild(editor, "logbookEntryMap"), 40, 40)
            let full = null
            tryVerify(() => (full = findChild(app, "mapFullPage")) !== null, 5000)
            tryCompare(app.navigator, "busy", false)
            compare(full.header.title, "Karte")
            verify(findChild(full, "routeMapFullscreen"))
            shoot("07_map")
        }
    }
}
