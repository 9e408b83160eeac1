import QtQuick

// The grab handle at the top of a sheet that slides up from the bottom.
Column {
    width: parent ? parent.width : 30
    Item { width: 1; height: 12 }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 30
        height: 5
        radius: 12
        color: "#FFE0E0E0"
    }
    Item { width: 1; height: 16 }
}
