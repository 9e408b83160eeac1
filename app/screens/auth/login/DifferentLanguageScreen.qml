import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Auth
import Nuvra.Frame
import Nuvra.Settings
import Nuvra.Theme
import Nuvra.Widgets

// After a ticket sign-in on a system that prefers another language than German: the learner
// picks the language of the question catalogue, then "Weiter" restarts at the start screen.
Page {
    id: screen
    objectName: "differentLanguageScreen"

    // Only the first build animates.
    property bool animateEntrance: false

    DifferentLanguageController { id: controller }

    BasicLayout {
        anchors.fill: parent
        themeMode: "light"

        AuthBackground {
            anchors.fill: parent
            contentMaxWidth: controller.contentWidth
            animate: screen.animateEntrance
            endAction: () => screen.animateEntrance = false
            parts: [
                Component {
                    SimpleCard {
                        implicitWidth: Math.min(controller.contentWidth, screen.width)
                        innerPadding: 16
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Sprache wählen")
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.text.headlineSmall.font
                        }
                        // Choosing a language there patches the learner's language at once.
                        LanguageSettingsContent {
                            Layout.fillWidth: true
                            Layout.topMargin: 16
                            compact: true
                        }
                    }
                },
                Component {
                    SimpleButton {
                        objectName: "different_language_confirm"
                        implicitWidth: Math.min(controller.contentWidth, screen.width)
                        text: qsTr("Weiter")
                        pressAction: () => AppNavigator.replaceRouteNamed("NavigationRoute.fetcher")
                    }
                }
            ]
        }
    }
}
