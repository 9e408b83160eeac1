import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Settings

// One switch per notification topic, as the server named it.
Column {
    id: content
    objectName: "notificationSettingsContent"

    width: parent ? parent.width : 400

    NotificationSettingsController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
    }

    ErrorScreen {
        visible: !controller.hasLearner
        width: parent.width
        height: visible ? 400 : 0
        message: qsTr("student is null")
    }

    Repeater {
        id: topicsRepeater
        model: controller.topics
        delegate: SwitchDelegate {
            id: row
            required property int index
            required property string topic
            required property string designation
            required property bool subscribed
            objectName: "notificationTopic_" + index
            width: content.width
            text: designation
            checked: subscribed
            // The stored state decides, not the switch: it follows the store again at once.
            onToggled: {
                controller.toggle(index)
                checked = Qt.binding(() => row.subscribed)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.outlineVariant
                visible: row.index < topicsRepeater.count - 1
            }
        }
    }
}
