import QtQuick
import QtQuick.Controls
import Nuvra.Theme
import Nuvra.Widgets

// The frame of the lesson pages: the app bar without a title over a scrolling column that holds
// the page's content.
Page {
    id: frame

    default property alias content: column.data

    header: SimpleAppBar { title: "" }

    // The list draws into a layer of its own, on the page's colour: with the software renderer a
    // clip alone let the path icons scrolled under the app bar paint over it.
    Rectangle {
        anchors.fill: parent
        color: Theme.scaffoldBackgroundColor
        layer.enabled: true

        Flickable {
            id: flick
            objectName: "lessonPageFlick"
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                width: flick.width
            }
        }
    }
}
