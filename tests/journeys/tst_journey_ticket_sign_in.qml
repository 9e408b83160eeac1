import QtQuick
import QtTest
import Journey
import Nuvra.Api
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets

// From the intro to the home page with a ticket code: the sample learner on a German system,
// a second learner on a Croatian one who first picks the language, the unknown and the bound
// ticket's banners, and the older e-mail sign-in.
// Each app is made in the shown host: a TestCase is an invisible item, so an app inside it
// would be neither found as visible nor drawn in a grab.
Item {
    id: host
    width: 1280
    height: 800

    Component {
        id: appComponent
        Item {
            width: 1280
            height: 800
            property alias app: app
            NuvraApp { id: app; anchors.fill: parent }
        }
    }

    JourneyCase {
        id: testCase
        name: "JourneyTicketSignIn"
        appItem: holder
        journey: "ticket_sign_in"

        readonly property string validCode: "MURB-7K2Q-94XT-L3NA"

        property var holder: null
        // Null once their pages are destroyed.
        property Item ticketPage: null
        property Item confirmPage: null

        function init() {
            watchQmlWarnings()
            Journey.clearSignIn()
        }
        function cleanup() {
            Journey.preferLanguages([])
        }

        function topPage(objectName: string): var {
            let page = null
            tryVerify(() => {
                const top = holder.app.navigator.currentItem
                page = top && top.pageItem && top.pageItem.objectName === objectName ? top.pageItem : null
                return page !== null
            }, 20000, objectName)
            // The root stack takes no press while its transition runs.
            tryCompare(holder.app.navigator, "busy", false)
            return page
        }

        function find(item, name) {
            if (!item)
                return null
            if (item.objectName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function waitFor(name: string): var {
            let found = null
            tryVerify(() => (found = find(holder, name)) !== null, 10000, name)
            return found
        }

        function dialogTitled(title: string): var {
            tryVerify(() => DialogHost.top && DialogHost.top.opened && DialogHost.top.title === title, 10000, title)
            return DialogHost.top
        }

        // The intro, then the ticket page with its parts faded in.
        function openTicketPage(firstStep: string): var {
            holder = createTemporaryObject(appComponent, host)
            topPage("splashScreen")
            if (firstStep)
                shoot(firstStep)
            mouseClick(waitFor("splash_next"))
            const page = topPage("licenseSignInScreen")
            tryVerify(() => !page.animateEntrance, 10000, "the entrance has run")
            return page
        }

        function typeInto(name: string, text: string): var {
            const field = waitFor(name)
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of text)
                keyClick(c)
            return field
        }

        function typeCode(code: string): var {
            return typeInto("ticket_sign_in_input", code)
        }

        function confirmTicket(): var {
            mouseClick(waitFor("ticket_sign_in_next"))
            const confirm = waitFor("licenseConfirmScreen")
            verify(Journey.settle(confirm), "the card has grown into the page")
            return confirm
        }

        function test_a_theSampleLearnerSignsInWithHerTicket() {
            Journey.preferLanguages(["de-AT"])
            ticketPage = openTicketPage("01_intro")
            shoot("02_ticket_page")
            // In a window of 1280 × 720 the page's last button stands whole above its edge.
            holder.height = 720
            const help = waitFor("ticket_sign_in_help")
            tryVerify(() => help.mapToItem(holder, 0, help.height).y <= holder.height - 8, 3000, "the help above the edge")
            shoot("02b_ticket_page_720")
            holder.height = 800
            const field = typeCode("murb7k2q94xtl3na")
            compare(field.text, validCode)
            compare(field.cursorPosition, validCode.length)
            shoot("03_valid_code")
            // "Weiter" by the keys: Tab to it shows its focus ring, Return presses it.
            const next = waitFor("ticket_sign_in_next")
            for (let i = 0; i < 8 && !next.visualFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(next.visualFocus, "Tab reaches \"Weiter\"")
            verify(Journey.settle(holder))
            const picture = grabImage(holder)
            const edge = next.mapToItem(holder, 1, next.height / 2)
            const inside = next.mapToItem(holder, 12, next.height / 2)
            verify(!Qt.colorEqual(picture.pixel(edge.x, edge.y), picture.pixel(inside.x, inside.y)), "a ring shows")
            shoot("03b_next_focused")
            keyClick(Qt.Key_Return)
            const confirm = waitFor("licenseConfirmScreen")
            verify(Journey.settle(confirm), "the card has grown into the page")
            compare(find(confirm, "ticket_confirm_greeting").text, "Hallo Lena!")
            shoot("04_confirmation")
            // "Jetzt starten" removes the ticket page at once while this page still shrinks away;
            // the page goes on following its properties once the engine has collected that page.
            confirmPage = confirm
            mouseClick(find(confirm, "ticket_confirm"))
            tryVerify(() => ticketPage === null, 20000, "the ticket page has gone")
            if (confirmPage && confirmPage.visible) {  // a loaded machine may have ended the shrinking
                gc()
                confirmPage.firstname = "Lena-Marie"
                compare(find(confirmPage, "ticket_confirm_greeting").text, "Hallo Lena-Marie!")
            }
            topPage("homePage")
            tryVerify(() => ApiProvider.hasLearner, 20000)
            verify(Journey.hasStoredToken())
            shoot("05_home")
        }

        function test_b_aCroatianSystemFirstChoosesTheLanguage() {
            Journey.preferLanguages(["hr-HR", "de"])
            openTicketPage("")
            typeCode("HRVA-T5K1-88ZD-MIRA")
            const confirm = confirmTicket()
            // Delivered in capitals: greeted and named capitalised, each part of the surname.
            compare(find(confirm, "ticket_confirm_greeting").text, "Hallo Ivana!")
            verify(find(confirm, "ticket_confirm_sentence").text.indexOf("Ivana Horvat-Kovač") >= 0)
            shoot("06_second_learner_confirmation")
            mouseClick(find(confirm, "ticket_confirm"))
            const choice = topPage("differentLanguageScreen")
            // The exam languages alone: the translations stay on the settings page.
            verify(find(choice, "examLanguage_de") !== null, "the exam languages are listed")
            verify(find(choice, "translation_none") === null, "no translation rows")
            // Croatian is an exam language: the system's choice becomes the learner's.
            const patches = Journey.requestBodies("PATCH", "/v2/student/language")
            compare(patches.length, 1)
            const patch = JSON.parse(patches[0])
            compare(patch.language_id, "hr")
            compare(patch.secondary_language_id, null)
            shoot("07_language_choice")
            mouseClick(waitFor("different_language_confirm"))
            topPage("homePage")
            tryVerify(() => ApiProvider.hasLearner, 20000)
            shoot("08_second_learner_home")
        }

        function test_c_unknownAndBoundTicketsShowTheirBanners() {
            Journey.preferLanguages(["de"])
            IntlState.setLocale("de")  // the Croatian learner's language would stay in force
            openTicketPage("")
            typeCode("ZZZZ-ZZZZ-ZZZZ-ZZZZ")
            mouseClick(waitFor("ticket_sign_in_next"))
            const unknown = dialogTitled("Ticket nicht gefunden")
            shoot("09_unknown_ticket")
            unknown.close()
            tryVerify(() => !unknown.visible, 5000, "the dialog has gone")
            tryVerify(() => waitFor("ticket_sign_in_input").activeFocus, 3000, "the code field has the keys again")
            // "Weiter" stands apart from the page's primary colour
            verify(!Qt.colorEqual(waitFor("ticket_sign_in_next").color, Theme.colors.primary))

            typeCode("BOUN-D7K2-94XT-0409")
            const confirm = confirmTicket()
            mouseClick(find(confirm, "ticket_confirm"))
            const bound = dialogTitled("Ticket bereits aktiviert")
            shoot("10_bound_ticket")
            bound.close()
            verify(find(holder, "licenseConfirmScreen") !== null, "the page stays")
            verify(!Journey.hasStoredToken())
        }

        function test_d_theLegacyLinkLeadsToTheMailSignIn() {
            Journey.preferLanguages(["de"])
            IntlState.setLocale("de")  // the Croatian learner's language would stay in force
            openTicketPage("")
            mouseClick(waitFor("ticket_sign_in_legacy"))
            const login = topPage("loginScreen")
            tryVerify(() => !login.animateEntrance, 10000, "the rows have faded in")
            typeInto("login_email", "lena.muster@murblick.example")
            typeInto("login_password", "falsch")
            shoot("11_mail_sign_in")
            mouseClick(waitFor("login_submit"))
            const wrong = dialogTitled("Falsches Passwort")
            shoot("12_wrong_password")
            wrong.close()
            tryVerify(() => !wrong.visible, 5000, "the dialog has gone")
            compare(login.email, "lena.muster@murblick.example")
            typeInto("login_password", "Fahrschule-2026")
            mouseClick(waitFor("login_submit"))
            topPage("homePage")
            tryVerify(() => ApiProvider.hasLearner, 20000)
            shoot("13_mail_home")
        }
    }
}
