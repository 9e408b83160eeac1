import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets

// The frame of the settings pages: the app bar with the page's title, and the content centred,
// at most 768 px wide, scrolling.
Page {
    id: page

    // The title is Page's own.
    default property alias content: column.data

    header: SimpleAppBar {
        objectName: "settingsPageAppBar"
        title: page.title
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            y: 8
            width: Math.min(page.width - 16, 768)
            x: (page.width - width) / 2
        }
    }
}
