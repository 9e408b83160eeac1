import QtQuick
import Nuvra.Theme
import Nuvra.Widgets

// The small round badge in front of a help article: its category's icon.
Rectangle {
    id: badge

    // "question_mark", "description", "settings"; anything else is the help outline.
    property string icon

    readonly property var paths: ({
        "question_mark": "M11 16h2v2h-2z M12 4a4.5 4.5 0 0 0-4.5 4.5h2A2.5 2.5 0 1 1 12 11c-.6 0-1 .4-1 1v2.5h2v-1.6a4.5 4.5 0 0 0-1-8.9z",
        "description": "M6 2h8l6 6v14H6z M8 4v16h10V9h-5V4z M10 12h6v1.5h-6z M10 15.5h6V17h-6z",
        "settings": "M10.6 2h2.8l.5 2.6 1.9.8 2.2-1.5 2 2-1.5 2.2.8 1.9 2.7.5v2.8l-2.7.5-.8 1.9 1.5 2.2-2 2-2.2-1.5-1.9.8-.5 2.7h-2.8l-.5-2.7-1.9-.8-2.2 1.5-2-2 1.5-2.2-.8-1.9L2 13.4v-2.8l2.6-.5.8-1.9-1.5-2.2 2-2 2.2 1.5 1.9-.8z M12 8.5a3.5 3.5 0 1 0 0 7 3.5 3.5 0 1 0 0-7z",
        "help_outline": "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20z M12 4a8 8 0 1 1 0 16 8 8 0 1 1 0-16z M11 16h2v2h-2z M12 6a3.5 3.5 0 0 0-3.5 3.5h2A1.5 1.5 0 1 1 12 11c-.6 0-1 .4-1 1v2h2v-1.2a3.5 3.5 0 0 0-1-6.8z"
    })

    implicitWidth: 36
    implicitHeight: 36
    radius: width / 2
    color: Theme.colors.primaryContainer

    PathIcon {
        anchors.centerIn: parent
        size: 20
        color: Theme.colors.onPrimaryContainer
        path: badge.paths[badge.icon] ?? badge.paths["help_outline"]
    }
}
