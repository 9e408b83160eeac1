import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Questions

// The bookmark of one question: filled while it is marked; a press marks or unmarks it.
ToolButton {
    id: button

    property alias questionId: controller.questionId
    readonly property alias controller: controller
    readonly property string bookmark: "M6 3h12v18l-6-4-6 4z"
    readonly property string bookmarkOutlined: "M6 3h12v18l-6-4-6 4z M8 5v12.3l4-2.7 4 2.7V5z"

    objectName: "savedQuestionButton"
    contentItem: PathIcon {
        path: controller.saved ? button.bookmark : button.bookmarkOutlined
        size: 24
        color: Theme.primaryForeground
    }
    ToolTip.visible: hovered
    ToolTip.text: controller.tooltip
    onClicked: controller.toggle()

    SavedQuestionController {
        id: controller
        onFailed: failure => DialogExtension.handle(failure)
    }
}
