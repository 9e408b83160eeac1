import QtQuick

// A layer effect that paints the layer in one colour and keeps its alpha, as Qt5Compat's
// ColorOverlay did; its shader is built with the app, and the start screen that uses it loads
// no Qt5Compat (whose plugin brings the run-time shader compiler).
ShaderEffect {
    property color color: "transparent"

    fragmentShader: "qrc:/qt/qml/Nuvra/Widgets/shaders/color_overlay.frag.qsb"
}
