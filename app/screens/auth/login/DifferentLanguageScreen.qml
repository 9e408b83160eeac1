import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Api
import Nuvra.Auth
import Nuvra.Frame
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
                    // The compact exam-language list of the language settings comes with them;
                    // until then its place is held.
                    Label {
                        objectName: "languageSettingsContent"
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        wrapMode: Text.Wrap
                        text: "LanguageSettingsContent (" + (ApiProvider.languageId || "de") + ")"
                        color: Theme.colors.onSurfaceVariant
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
