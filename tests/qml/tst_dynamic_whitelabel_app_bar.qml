import QtQuick
import QtTest
import Nuvra.WidgetSupport
import Nuvra.Frame
import Nuvra.Theme

TestCase {
    id: testCase
    name: "DynamicWhitelabelAppBar"

    Component {
        id: appBar
        DynamicWhitelabelAppBar {}
    }

    function picture(bar) {
        return bar.children[0]
    }

    function cleanup() {
        Edition.learnerSchoolLogo = ""
    }

    function test_aPlainEditionShowsTheProductLogo() {
        const bar = createTemporaryObject(appBar, testCase)
        verify(!bar.showsSchoolLogo)
        verify(picture(bar).source.toString().endsWith("/assets/logo_orange.svg"))
        compare(bar.height, 16)
    }

    function test_theLearnersSchoolLogoWinsWhileTheWhiteLabelIsUsed() {
        const bar = createTemporaryObject(appBar, testCase)
        verify(ThemeChoices.useWhitelabel)
        Edition.learnerSchoolLogo = "https://cdn.example.org/schools/7/logo.png"
        verify(bar.showsSchoolLogo)
        compare(picture(bar).source, NetworkImages.source("https://cdn.example.org/schools/7/logo.png"))
    }
}
