import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// The title banner of a lesson page: the title, large and bold in the primary colour, on black
// at 80 %. It fills what it is given.
Item {
    id: heading

    property string title

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.8
    }
    Label {
        objectName: "lessonHeadingTitle"
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: heading.title
        font.family: Theme.text.headlineLarge.font.family
        font.pixelSize: Theme.text.headlineLarge.font.pixelSize
        font.bold: true
        color: Theme.colors.primary
    }
}
