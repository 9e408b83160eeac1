import QtQuick
import QtQuick.Window
import Nuvra.Theme
import Nuvra.WidgetSupport

// A strongly blurred, faint asset picture on the primary colour, used as a background. The blur
// is Qt5Compat's GaussianBlur (41 samples, deviation 10) in two passes over the picture as the
// view shows it, with a shader built with the app. The passes are made once the picture is
// there: blurring the picture before it was decoded cost a software renderer (a remote desktop's)
// a quarter of a second of the first frame.
Rectangle {
    id: view

    property url source

    color: Theme.colors.primary
    clip: true

    // Whether the window has drawn a frame with this view in it.
    property bool framed: false
    Connections {
        target: view.Window.window
        enabled: !view.framed
        function onFrameSwapped() { view.framed = true }
    }

    Image {
        id: picture
        anchors.fill: parent
        // Decoded after the view's first frame: the faint picture joins the primary colour a
        // frame later anyway, and at the start its decode took the first frame's processor.
        source: view.framed ? NetworkImages.localSource(view.source) : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: false
    }

    Loader {
        id: passes
        anchors.fill: parent
        active: picture.status === Image.Ready
        sourceComponent: Item {
            id: blur
            property Item picture
            // The cropped picture at the view's size: the passes step in its pixels.
            ShaderEffectSource {
                id: cropped
                anchors.fill: parent
                sourceItem: blur.picture
                smooth: true
                visible: false
            }
            ShaderEffect {
                id: horizontalPass
                anchors.fill: parent
                property Item source: cropped
                property vector2d dirstep: Qt.vector2d(1 / (width * Screen.devicePixelRatio), 0)
                vertexShader: "qrc:/qt/qml/Nuvra/Widgets/shaders/gaussian_blur.vert.qsb"
                fragmentShader: "qrc:/qt/qml/Nuvra/Widgets/shaders/gaussian_blur.frag.qsb"
                layer.enabled: true
                layer.smooth: true
                visible: false
                blending: false
            }
            ShaderEffect {
                anchors.fill: parent
                property Item source: horizontalPass
                property vector2d dirstep: Qt.vector2d(0, 1 / (height * Screen.devicePixelRatio))
                vertexShader: horizontalPass.vertexShader
                fragmentShader: horizontalPass.fragmentShader
                opacity: 0.09
            }
        }
    }
    Binding {
        target: passes.item
        property: "picture"
        value: picture
    }
}
