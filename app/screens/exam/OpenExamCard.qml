import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The card of one planned exam: the learner's name and the exam models; a tap opens it.
Rectangle {
    id: card

    property string name
    property string examModelNames
    property var tapAction: null

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: Theme.colors.primary

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: card.name
            color: "white"
            elide: Text.ElideRight
            font: Theme.text.headlineMedium.font
        }
        Label {
            Layout.fillWidth: true
            text: card.examModelNames
            color: "white"
            wrapMode: Text.Wrap
            font: Theme.text.bodyLarge.font
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: if (card.tapAction) card.tapAction()
    }
}
