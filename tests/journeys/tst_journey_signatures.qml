import QtQuick
import QtTest
import Journey
import Nuvra.Frame
import Nuvra.Widgets

// An employee opens today's driving lesson from the calendar, signs as the teacher on the pad,
// records training-card values; then today's course lesson: a tick, a tap on a learner's row,
// the attendance scan of a learner's code. A learner of the course lesson starts signing on the
// pad, the pad goes away: the page says so and the learner signs by mouse on the drawing screen.
Item {
    id: host
    width: 1280
    height: 800

    NuvraApp {
        id: app
        anchors.fill: parent
    }

    CalendarJourneyCase {
        name: "JourneySignatures"
        appItem: app
        journey: "signatures"

        function closeTopDialog(objectName: string) {
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000)
            const button = findChild(DialogHost.top.contentItem, objectName)
            verify(button, objectName)
            mouseClick(button)
            tryVerify(() => !DialogHost.top || !DialogHost.top.visible, 3000)
        }

        function waitFor(root: var, name: string): var {
            let found = null
            tryVerify(() => (found = findChild(root, name)) !== null && found.visible, 8000, name)
            return found
        }

        // Scrolls the lesson page by the wheel until the item shows in the window.
        function scrollTo(page: var, item: var) {
            const flick = findChild(page, "lessonPageFlick")
            for (let i = 0; i < 60 && item.mapToItem(app, 0, item.height).y > app.height - 8; ++i) {
                mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
                tryVerify(() => !flick.moving, 2000)
            }
            verify(item.mapToItem(app, 0, item.height).y <= app.height, "scrolled into view")
        }

        function requestsAfter(method: string, path: string, count: int): var {
            let seen = []
            tryVerify(() => (seen = Journey.requests(method, path)).length >= count, 8000, method + " " + path)
            return seen
        }

        function test_signOnThePadRecordTrainingAndAttendance() {
            verify(Journey.loadLearner())
            verify(Journey.loadStaff())
            verify(Journey.startSignaturePad())
            AppNavigator.replaceRouteNamed("NavigationRoute.homepage")
            tryCompare(app.navigator, "busy", false)
            const home = app.navigator.currentItem.pageItem
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => DialogHost.top !== null && DialogHost.top.objectName === "questionCatalogDialog", 5000)
            closeTopDialog("bannerPrimaryButton")

            mouseClick(waitFor(home, "drawerEntry_calendar"))
            const lessonEntry = calendarEntryShown(home, "calendarEntry_dl-0004-8d3f")
            shoot("01_calendar")
            mouseClick(lessonEntry)
            const drivingPage = waitFor(app, "legacyDrivingLessonScreen")
            // The cards ask the pad service for pads once they are shown.
            const teacher = waitFor(drivingPage, "signatureWrapper_e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852")
            tryVerify(() => teacher.padsConnected, 5000)
            const teacherCard = waitFor(teacher, "signatureCard_e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852")
            shoot("02_driving_lesson")

            // The teacher signs on the pad: the stand-in draws, the check mark confirms.
            Journey.clearRequests()
            mouseClick(teacherCard)
            const confirm = waitFor(drivingPage, "signaturePadConfirm")
            tryVerify(() => Journey.padLog().some(m => m.indexOf("TOKEN_CMD_SIGNATURE_START") >= 0), 5000)
            wait(300)  // the mirror takes the streamed points
            scrollTo(drivingPage, confirm)
            verify(findChild(drivingPage, "signaturePadFrame") !== null, "still signing on the pad")
            shoot("03_pad_signing")
            mouseClick(confirm)
            requestsAfter("POST", "/user/image", 1)
            const patches = requestsAfter("PATCH", "/employee/driving-lesson/dl-0004-8d3f/employee/e-2a6c9d13-8f4b-4e27-b0c5-14d7e3a9f852/signature", 1)
            verify(patches.length === 1)
            tryVerify(() => findChild(drivingPage, "signaturePadFrame") === null, 5000)
            shoot("04_teacher_signed")

            // A counter's plus and a star of the learner's training card.
            const counter = waitFor(drivingPage, "trainingCard_tct-einparken")
            scrollTo(drivingPage, counter)
            mouseClick(findChild(counter, "trainingCardPlus"))
            let cards = requestsAfter("PUT", "/employee/student/b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579/dl-0004-8d3f/training-card/tct-einparken", 1)
            compare(JSON.parse(Journey.requestBodies("PUT", "/employee/student/b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579/dl-0004-8d3f/training-card/tct-einparken")[0]), { amount: 4, note: null })
            tryCompare(findChild(counter, "trainingCardCount"), "text", "4")
            const rating = waitFor(drivingPage, "trainingCard_tct-spurwechsel")
            scrollTo(drivingPage, rating)
            mouseClick(findChild(rating, "star5"))
            requestsAfter("PUT", "/employee/student/b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579/dl-0004-8d3f/training-card/tct-spurwechsel", 1)
            shoot("05_training_card")

            // The learners' cards show once their details are in; the other learner, without an
            // education path, has no training card.
            scrollTo(drivingPage, waitFor(drivingPage, "drivingLessonLearnerCard_c6e13f29-4a6d-4fa0-97b8-93a2f1e4c68a"))
            const learnerCard = waitFor(drivingPage, "drivingLessonLearnerCard_b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579")
            scrollTo(drivingPage, learnerCard)
            shoot("06_learner_cards")
            // A learner's card (the one on screen) grows into the learner's page, which loads the
            // learner's details itself.
            const shownCard = findChild(drivingPage, "drivingLessonLearnerCard_c6e13f29-4a6d-4fa0-97b8-93a2f1e4c68a")
            const detailsPath = "/employee/student/c6e13f29-4a6d-4fa0-97b8-93a2f1e4c68a/details"
            const detailLoads = Journey.requests("GET", detailsPath).length
            mouseClick(shownCard)
            const learnerPage = waitFor(app, "studentView")
            requestsAfter("GET", detailsPath, detailLoads + 1)
            tryVerify(() => findChild(learnerPage, "studentName").text !== "", 5000)
            tryVerify(() => shownCard.container.route !== null && shownCard.container.route.completed, 5000)
            shoot("06_learner_page")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, "studentView") === null, 5000)
            tryVerify(() => shownCard.container.isVisible && !shownCard.container.hasPlaceholder, 5000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, "legacyDrivingLessonScreen") === null, 5000)

            // Today's course lesson: a tick, then the scan of Jonas's code.
            Journey.clearRequests()
            const courseEntry = calendarEntryShown(home, "calendarEntry_cl-2026-12-b-06")
            mouseClick(courseEntry)
            const coursePage = waitFor(app, "legacyCourseLessonScreen")
            const tick = waitFor(coursePage, "attendanceTick_a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468")
            verify(Journey.settle(app))
            scrollTo(coursePage, tick)
            verify(tick.checked)
            mouseClick(tick)
            const ticked = requestsAfter("PUT", "/employee/course-lesson/cl-2026-12-b-06/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468", 1)
            compare(JSON.parse(Journey.requestBodies("PUT", "/employee/course-lesson/cl-2026-12-b-06/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468")[0]),
                    { present: false, checked_via_qr_code: false })
            tryCompare(tick, "checked", false)
            shoot("07_course_lesson")
            // A tap on the row beside the tick sends the presence too.
            const row = findChild(coursePage, "attendance_a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468")
            mouseClick(row, row.width / 3, row.height / 2)
            tryVerify(() => Journey.requestBodies("PUT", "/employee/course-lesson/cl-2026-12-b-06/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468").length === 2, 8000)
            compare(JSON.parse(Journey.requestBodies("PUT", "/employee/course-lesson/cl-2026-12-b-06/student/a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468")[1]),
                    { present: true, checked_via_qr_code: false })
            tryCompare(tick, "checked", true)

            Journey.showInCamera("b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579")
            const scan = waitFor(coursePage, "attendanceScan")
            scrollTo(coursePage, scan)
            mouseClick(scan)
            const scanner = waitFor(app, "courseLessonAttendanceScanner")
            requestsAfter("PUT", "/employee/course-lesson/cl-2026-12-b-06/student/b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579", 1)
            compare(JSON.parse(Journey.requestBodies("PUT", "/employee/course-lesson/cl-2026-12-b-06/student/b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579")[0]),
                    { present: true, checked_via_qr_code: true })
            waitFor(scanner, "student_b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579")
            shoot("08_scanned")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, "courseLessonAttendanceScanner") === null, 5000)
            tryVerify(() => findChild(coursePage, "attendance_b4d02e18-3f5c-4e9b-86a7-82f1e0d3b579").subtitle.length > 0, 5000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, "legacyCourseLessonScreen") === null, 5000)

            // Lena starts signing on the pad, and the pad goes away: the page says so, and her card
            // takes the signature on screen.
            Journey.clearRequests()
            mouseClick(courseEntry)
            const again = waitFor(app, "legacyCourseLessonScreen")
            const learnerId = "a3c91f07-2e4b-4d8a-b5f6-71e0d9c2a468"
            const wrapper = waitFor(again, "signatureWrapper_" + learnerId)
            tryVerify(() => wrapper.padsConnected, 5000)
            verify(Journey.settle(app))
            scrollTo(again, waitFor(wrapper, "signatureCard_" + learnerId))
            const starts = () => Journey.padLog().filter(m => m.indexOf("TOKEN_CMD_SIGNATURE_START") >= 0).length
            const startsBefore = starts()
            mouseClick(findChild(wrapper, "signatureCard_" + learnerId))
            waitFor(again, "signaturePadFrame")
            tryVerify(() => starts() > startsBefore, 5000, "signing on the pad")
            Journey.stopSignaturePad()
            tryVerify(() => DialogHost.top !== null && DialogHost.top.opened, 5000, "the pad's message")
            compare(findChild(DialogHost.top.contentItem, "bannerText").text, "Das Unterschriften-Pad ist nicht mehr erreichbar")
            shoot("09_pad_gone")
            closeTopDialog("bannerPrimaryButton")
            tryVerify(() => !wrapper.padsConnected && findChild(again, "signaturePadFrame") === null, 5000)
            const signCard = waitFor(wrapper, "signatureCard_" + learnerId)
            verify(Journey.settle(app))
            scrollTo(again, signCard)
            mouseClick(signCard)
            tryVerify(() => signCard.route !== null && signCard.route.completed, 5000, "the drawing screen")
            verify(Journey.settle(app))
            const drawing = signCard.route.page
            compare(drawing.objectName, "signatureScreenLegacy")
            const canvas = findChild(drawing, "signatureCanvas")
            let x = canvas.width / 4
            let y = canvas.height / 3
            mousePress(canvas, x, y)
            for (let i = 0; i < 12; ++i) {
                x += canvas.width / 24
                y += (i % 2 === 0 ? 1 : -1) * canvas.height / 10
                mouseMove(canvas, x, y)
            }
            mouseRelease(canvas, x, y)
            shoot("10_learner_signing")
            mouseClick(findChild(drawing, "signatureSave"))
            tryVerify(() => signCard.route === null, 5000, "the drawing screen closed")
            requestsAfter("POST", "/user/image", 1)
            compare(requestsAfter("PATCH", "/employee/course-lesson/cl-2026-12-b-06/student/" + learnerId + "/signature", 1).length, 1)
            let picture = null
            tryVerify(() => (picture = findChild(signCard.closedContent, "signatureNetworkImage")) !== null && picture.visible
                      && picture.ready, 5000, "the new signature on the card")
            shoot("11_learner_signed")
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(app, "legacyCourseLessonScreen") === null, 5000)
        }
    }
}
