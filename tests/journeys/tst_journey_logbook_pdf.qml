import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// The sample learner opens her logbook from the drawer and exports the drives of the family car:
// the save dialog is offered the composed name, the document lists only that car's drives, and
// the saved file opens. With 960 km since the first training drive she records a signed drive of
// 50 km: the milestone page; she mails her driving school from it and goes back to her logbook.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    LogbookJourneyCase {
        name: "JourneyLogbookPdf"
        when: windowShown
        appItem: app
        journey: "logbook_pdf"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function shown(parent, objectName: string): var {
            let item = null
            tryVerify(() => (item = findChild(parent, objectName)) !== null && item.visible, 5000, objectName)
            return item
        }

        function test_exportTheFamilyCarsDrivesThenReachTheMilestone() {
            verify(Journey.loadLearner())
            verify(Journey.loadLogbook())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            mouseClick(shown(home, "drawerEntry_logbook"))
            verify(Journey.settle(app), "the tab came to rest")
            const tab = shown(home, "logbookTab")
            Journey.recordSaves()
            Journey.recordLaunches()
            mouseClick(shown(tab, "logbookExport"))
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "logbookExportDialog"
                      && DialogHost.top.opened, 5000)
            const dialog = DialogHost.top
            shoot("01_export_dialog")

            // "Auto", then the family car ticked.
            const kinds = shown(dialog.contentItem, "logbookExportKind")
            mouseClick(kinds)
            tryVerify(() => kinds.popup.opened, 3000)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(kinds, "currentIndex", 3)
            tryVerify(() => !kinds.popup.visible, 3000, "the list of kinds has gone")
            const download = findChild(dialog.contentItem, "bannerPrimaryButton")
            verify(download && !download.enabled, "nothing ticked yet")
            mouseClick(shown(dialog.contentItem, "logbookExportValue_Familienauto"))
            tryCompare(download, "enabled", true)
            shoot("02_family_car_ticked")
            mouseClick(download)
            tryVerify(() => SnackBars.current !== null && SnackBars.current.text === "Fahrtenbuch wird exportiert...", 3000)
            shoot("03_exporting")

            const name = "Fahrtenbuch (Familienauto - " + Journey.today() + ") von Lena Muster.pdf"
            tryVerify(() => Journey.savesAsked().length === 1, 10000, "the save dialog was asked")
            compare(Journey.savesAsked(), [name + " application/pdf"])
            tryVerify(() => Journey.launched().length === 1 && Journey.launched()[0].endsWith(".pdf"), 5000)
            const text = Journey.pdfText(name)
            verify(text.indexOf("Autos: Familienauto") >= 0, text)
            verify(text.indexOf("GU-17 LP") < 0, "only the family car's drives")
            compare(text.split("Familienauto").length - 1, 1 + 4, "the choice line and four drives")
            shoot("04_exported")

            // 2. 960 km since the first training drive; a signed drive of 50 km: the milestone.
            Journey.delayAnswers("GET", "/v2/student/logbook", "logbook_960.json", 0)
            verify(Journey.loadLogbook())
            const navigator = findChild(home, "homeNavigator")
            let header = null
            tryVerify(() => (header = findChild(tab, "segmentHeader_s0")) !== null
                      && findChild(header, "segmentTitle").text === "960 km von 1000 km", 5000, "960 km shown")
            mouseClick(shown(tab, "logbookCreate"))
            let editor = null
            tryVerify(() => (editor = findChild(navigator.currentItem, "logbookEntryScreen")) !== null, 5000)
            tryCompare(navigator, "busy", false)
            tryCompare(editor.controller, "error", "")
            const start = findChild(editor, "logbookStartInput")
            tryVerify(() => start.text.length > 0, 3000)
            typeDistance(editor, "50")
            compare(Number(findChild(editor, "logbookEndInput").text), Number(start.text) + 50)
            mouseClick(findChild(editor, "waypointsInput").textArea)
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_R)
            keyClick(Qt.Key_A)
            const route = findChild(editor, "logbookWaypoints")
            tryVerify(() => route.suggestions.length > 0 && route.suggestions[0] === "Graz", 5000, "Graz suggested")
            keyClick(Qt.Key_Return)
            tryCompare(editor.controller, "waypoints", ["Graz"])
            mouseClick(findChild(editor, "logbookWeather_sun"))
            mouseClick(findChild(editor, "logbookRoad_dry"))
            sign(editor, "logbookStudentSignature")
            sign(editor, "logbookCompanionSignature")
            shoot("05_drive_of_50_km")
            mouseClick(findChild(editor, "logbookEntrySave"))
            let finished = null
            tryVerify(() => (finished = findChild(navigator.currentItem, "finishedListScreen")) !== null, 5000,
                      "the milestone page")
            tryCompare(navigator, "busy", false)
            compare(Journey.formParts("POST", "/v2/student/logbook/entry"),
                    [["body", "signature_student", "signature_companion"]])
            compare(findChild(finished, "finishedHeadline").text, "Geschafft!")
            shoot("06_milestone")

            // 3. "E-Mail senden": the mail to the driving school; "Verstanden": the logbook again.
            mouseClick(shown(finished, "finishedContact_mail"))
            tryVerify(() => Journey.launched().length === 2, 3000, "the mail link launched")
            const mail = Journey.launched()[1]
            const prefix = "mailto:office@fahrschule-murblick.example?subject=Fahrtenbuch%201000%20Kilometer%20erreicht&body="
            verify(mail.startsWith(prefix), mail)
            verify(decodeURIComponent(mail.slice(prefix.length))
                   .indexOf("Ich habe in meinem Fahrtenbuch 1000 Kilometer erreicht. Bitte um nächsten Termin.") >= 0, mail)
            mouseClick(shown(finished, "finishedUnderstood"))
            tryCompare(navigator, "depth", 1, 5000)
            tryCompare(navigator, "busy", false)
            verify(findChild(navigator.currentItem, "logbookTab") !== null, "back on the logbook tab")
            tryCompare(findChild(findChild(tab, "segmentHeader_s0"), "segmentTitle"), "text", "1010 km von 1000 km")
            shoot("07_back_on_the_tab")
        }
    }
}
