import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// A signed-in learner rates the app from the settings' "Feedback" (4 stars and a note), then opens
// the driving school's contact page and writes it a mail, then finds the way to a practice area.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    JourneyCase {
        name: "JourneyContact"
        appItem: app
        journey: "contact"

        function topDialog(objectName: string): var {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === objectName && DialogHost.top.opened,
                      5000, objectName)
            return DialogHost.top
        }

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function test_rateTheAppMailTheSchoolAndFindAPracticeArea() {
            verify(Journey.loadLearner())
            Journey.loadEducation()
            Journey.recordLaunches()
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            compare(home.objectName, "homePage")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            home.controller.setTab("settings")
            let settings = null
            tryVerify(() => (settings = findChild(home, "profileAvatarScreen")) !== null, 5000)
            let list = findChild(settings, "settingsOptionsList")
            verify(list)

            // The sample school offers every kind of feedback: the choice comes first.
            list.open("feedback")
            const choice = topDialog("feedbackChoice")
            shoot("01_feedback_choice")
            mouseClick(findChild(choice.contentItem, "feedbackChoice_3"))
            const rating = topDialog("feedbackDialog")
            mouseClick(findChild(rating.contentItem, "star4"))
            const note = findChild(rating.contentItem, "feedbackNote")
            mouseClick(note)
            keyClick(Qt.Key_G); keyClick(Qt.Key_U); keyClick(Qt.Key_T)
            compare(rating.controller.rating, 4)
            shoot("02_rating")
            mouseClick(findChild(rating.contentItem, "feedbackSubmit"))
            let sent = []
            tryVerify(() => (sent = Journey.requestBodies("POST", "/v2/student/feedback")).length === 1, 5000)
            compare(JSON.parse(sent[0]), { rating: 4, user_note: "gut", feedback_options: [] })
            verify(Journey.requestBodies("POST", "/v2/student/event-log-entry").length >= 1)

            // The list is built anew when the store changes.
            tryVerify(() => (list = findChild(findChild(home, "profileAvatarScreen"), "settingsOptionsList")) !== null, 5000)
            list.open("drivingSchool")
            let page = null
            tryVerify(() => (page = findChild(app, "drivingSchoolInfoScreen")) !== null && page.visible, 5000)
            compare(page.controller.title, "Murblick Fahrschul-App")
            shoot("03_school")
            const mail = findChild(page, "contactRow_mail")
            verify(mail)
            mouseClick(mail)
            tryVerify(() => Journey.launched().length === 1, 3000)
            verify(Journey.launched()[0].startsWith("mailto:office@fahrschule-murblick.example?subject=Kontakt%20zu%20"),
                   Journey.launched()[0])

            // Two practice areas: the list, then the sheet of the one at a postal address.
            tryVerify(() => (list = findChild(findChild(home, "profileAvatarScreen"), "settingsOptionsList")) !== null, 5000)
            list.open("practiceAreas")
            let areas = null
            tryVerify(() => (areas = findChild(app, "practiceAreas")) !== null && areas.visible, 5000)
            let second = null
            tryVerify(() => (second = findChild(areas, "practiceArea_1")) !== null, 5000)
            shoot("04_practice_areas")
            mouseClick(second)
            const sheet = topDialog("practiceAreaSheet")
            compare(sheet.name, "Übungsgelände Puntigam")
            const link = findChild(sheet.contentItem, "practiceAreaLink")
            verify(link && link.visible)
            shoot("05_practice_area")
            mouseClick(link)
            tryVerify(() => Journey.launched().length === 2, 3000)
            verify(Journey.launched()[1].includes("/maps/search/?api=1&query=Triester%20Stra%C3%9Fe%20360"),
                   Journey.launched()[1])
        }
    }
}
