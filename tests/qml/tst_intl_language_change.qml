import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Intl
import Nuvra.Theme

TestCase {
    id: testCase
    name: "IntlLanguageChange"
    width: 400
    height: 300
    when: windowShown

    Component {
        id: formPage
        Column {
            property alias title: title
            property alias greeting: greeting
            property alias topics: topics
            property alias field: field
            Label { id: title; text: qsTr("Kontakt zu Nuvra") }
            Label { id: greeting; text: Intl.tr("Hallo {name}!", { name: "Ana" }) }
            Label {
                id: topics
                text: Intl.trPlural("{amount} Themen durchsuchen...", 21, { amount: 21 })
            }
            TextField { id: field; width: 200 }
        }
    }

    Component {
        id: stackComponent
        StackView {
            width: testCase.width
            height: testCase.height
            initialItem: Item {}
        }
    }

    function cleanup() {
        IntlState.setLocale("de")
    }

    function test_textsFollowTheLanguageWhilePageStateStays() {
        const stack = createTemporaryObject(stackComponent, testCase)
        const page = stack.push(formPage, {}, StackView.Immediate)
        compare(page.title.text, "Kontakt zu Nuvra")
        compare(page.greeting.text, "Hallo Ana!")
        compare(page.topics.text, "21 Themen durchsuchen...")

        page.field.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(page.field.text, "ab")

        IntlState.setLocale("sl")
        compare(page.title.text, "Kontakt s Nuvra")
        compare(page.greeting.text, "Živjo Ana!")
        compare(page.topics.text, "Preišči 21 tem...")
        compare(page.field.text, "ab")
        verify(page.field.activeFocus)
        compare(stack.depth, 2)
        compare(stack.currentItem, page)

        IntlState.setLocale("hr")
        compare(page.topics.text, "Pretraži 21 temu...")
        compare(page.title.text, "Kontakt s Nuvrom")
    }

    // Texts that C++ looks up, such as the theme choices' labels on the question screen's cards,
    // follow the language too.
    function test_labelsFromCppFollowTheLanguage() {
        const label = createTemporaryQmlObject('import QtQuick; import Nuvra.Theme; Text { text: ThemeChoices.themeModeLabels[1] }', testCase)
        compare(label.text, "Hell")
        IntlState.setLocale("en")
        compare(label.text, "Light")
    }

    function test_unsupportedLanguageShowsGerman() {
        IntlState.setLocale("en")
        IntlState.setLocale("en", "US")
        compare(IntlState.language, "de")
        compare(Intl.tr("Hallo {name}!", { name: "Ana" }), "Hallo Ana!")
    }
}
