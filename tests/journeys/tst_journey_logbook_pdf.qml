import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// The sample learner opens her logbook from the drawer and exports the drives of the family car:
// the save dialog is offered the composed name, the document lists only that car's drives, and
// the saved file opens.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "JourneyLogbookPdf"
        when: windowShown

        function shoot(name: string) {
            verify(Journey.settle(app), "the view came to rest")
            grabImage(app).save(Journey.artifact("logbook_pdf", name))
            verify(Journey.exists("logbook_pdf", name), name)
        }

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

        function today(): string {
            const now = new Date()
            const two = n => (n < 10 ? "0" : "") + n
            return two(now.getDate()) + "." + two(now.getMonth() + 1) + "." + now.getFullYear()
        }

        function test_exportTheFamilyCarsDrives() {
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

            const name = "Fahrtenbuch (Familienauto - " + today() + ") von Lena Muster.pdf"
            tryVerify(() => Journey.savesAsked().length === 1, 10000, "the save dialog was asked")
            compare(Journey.savesAsked(), [name + " application/pdf"])
            tryVerify(() => Journey.launched().length === 1 && Journey.launched()[0].endsWith(".pdf"), 5000)
            const text = Journey.pdfText(name)
            verify(text.indexOf("Autos: Familienauto") >= 0, text)
            verify(text.indexOf("GU-17 LP") < 0, "only the family car's drives")
            compare(text.split("Familienauto").length - 1, 1 + 4, "the choice line and four drives")
            shoot("04_exported")
        }
    }
}
