import QtQuick

Text {
    property real size: 24

    font.family: "Roboto"
    font.pixelSize: size
}
