import QtQuick
import QtQuick.Controls
import Nuvra.Theme

// The heading above the learners of the people search.
Label {
    text: qsTr("Schüler").toUpperCase()
    font: Theme.text.labelLarge.font
    color: Theme.colors.primary
    topPadding: 12
    bottomPadding: 4
    leftPadding: 16
}
