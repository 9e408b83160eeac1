import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Nuvra.Theme

TestCase {
    name: "Theme"

    Component {
        id: themedButton
        Item {
            property alias button: button
            Material.theme: Theme.dark ? Material.Dark : Material.Light
            Material.accent: Theme.colors.primary
            Material.primary: Theme.colors.primary
            Button { id: button; text: "Los"; highlighted: true }
        }
    }

    function test_startsWithTheBuiltInLightLook() {
        verify(Theme.isLightMode)
        verify(!Theme.dark)
        compare(Theme.colors.primary, Qt.color("#ff5722"))
        compare(Theme.colors.surfaceTint, Qt.color("#b02f00"))
        compare(Theme.scaffoldBackgroundColor, Qt.color("#fffbff"))
        compare(Theme.appBarTitle.font.pixelSize, 22)
        compare(Theme.appBarTitle.font.weight, Font.Bold)
        compare(Theme.appBarTitle.color, Qt.color("#ff5722"))
        compare(Theme.text.titleLarge.font.weight, Font.ExtraBold)
        // small text in the primary's hue takes a tone of it that reads on the page
        compare(Theme.highlightStyle.color, Theme.primaryForeground)
        verify(!Qt.colorEqual(Theme.primaryForeground, Theme.colors.primary))
        compare(Theme.roundedRectangleRadius, 16)
    }

    function test_materialControlsTakeTheThemeColours() {
        const item = createTemporaryObject(themedButton, this)
        compare(item.button.Material.accent, Qt.color("#ff5722"))
        compare(item.button.Material.theme, Material.Light)
    }
}
