import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.SettingDialog

// The feedback page on the application: stars, the improvement topics offered when the page
// was built, a note and "Absenden", which leaves the page and then sends.
BaseWaveScreen {
    id: page
    objectName: "feedbackScreen"
    headerHeight: 150

    readonly property alias controller: controller

    function submitFeedback() {
        note.focus = false
        const typed = note.text
        if (page.navigator)
            page.navigator.pop()
        controller.submit(typed)
    }

    FeedbackController {
        id: controller
        kind: 3
        offersTopics: true
    }

    Column {
        id: column
        y: 150
        width: Math.min(Math.min(Edition.optimalMaxScreenWidth, 512), page.width - 32)
        x: (page.width - width) / 2
        spacing: 12
        bottomPadding: 24

        Label {
            objectName: "feedbackHeadline"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Intl.tr(controller.headline)
            font: Theme.text.headlineMedium.font
            color: Theme.colors.onSurface
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Wir sind um deine Zufriedenheit bemüht")
            color: Theme.colors.onSurfaceVariant
        }
        StarRating {
            objectName: "feedbackStars"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 40
            rating: controller.rating
            action: value => controller.rating = value
        }
        Label {
            width: parent.width
            topPadding: 12
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Was können wir verbessern?")
            font: Theme.text.titleMedium.font
            color: Theme.colors.onSurface
        }
        Item {
            width: parent.width
            height: topics.height
            Flow {
                id: topics
                objectName: "feedbackTopics"
                // Flow has no centring of its own: moved right by half of what its rows leave.
                x: Math.max(0, (parent.width - childrenRect.width) / 2)
                width: parent.width
                spacing: 8
                Repeater {
                    model: controller.topics
                    delegate: SimpleBadge {
                        required property string key
                        required property string designation
                        required property bool selected
                        objectName: "feedbackTopic_" + key
                        height: 32
                        text: designation
                        filled: selected
                        action: () => controller.toggleTopic(key)
                    }
                }
            }
        }
        TextArea {
            id: note
            objectName: "feedbackNote"
            width: parent.width
            height: Math.min(implicitHeight, 3 * font.pixelSize * 1.5 + topPadding + bottomPadding + 16)
            wrapMode: TextEdit.Wrap
            placeholderText: qsTr("Beschreibe deinen Vorschlag / deine neue Funktion")
            onTextChanged: if (length > 500) remove(500, length)
        }
        Label {
            objectName: "feedbackNoteCounter"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: note.length + "/500"
            font: Theme.text.bodySmall.font
            color: Theme.colors.onSurfaceVariant
        }
        SimpleButton {
            objectName: "feedbackSubmit"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(450, parent.width)
            text: qsTr("Absenden")
            pressAction: () => page.submitFeedback()
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Wird garantiert nicht veröffentlicht")
            font: Theme.text.bodySmall.font
            color: Theme.colors.onSurfaceVariant
        }
    }
}
