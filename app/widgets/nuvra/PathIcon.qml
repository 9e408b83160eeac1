import QtQuick
import QtQuick.Shapes

// A filled icon drawn from SVG path data (holes by the even-odd rule) on a 24 x 24 grid, so it takes any colour and size.
Item {
    id: icon

    property string path
    property color color: "black"
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.centerIn: parent
        width: 24
        height: 24
        scale: icon.size / 24
        ShapePath {
            fillColor: icon.color
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: icon.path }
        }
    }
}
