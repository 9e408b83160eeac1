import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import Nuvra.Theme
import Nuvra.Widgets

// The views whose shaders are built with the app draw what the Qt5Compat effects they replace
// drew. Needs a scene graph that runs shaders (xcb).
Item {
    id: root
    width: 1300
    height: 820

    // BlurredImage as it was built on GaussianBlur.
    Component {
        id: gaussianBlurred
        Rectangle {
            property url source
            color: Theme.colors.primary
            clip: true
            Image {
                id: picture
                anchors.fill: parent
                source: parent.source
                fillMode: Image.PreserveAspectCrop
                visible: false
            }
            GaussianBlur {
                anchors.fill: parent
                source: picture
                radius: 20
                samples: 41
                deviation: 10
                opacity: 0.09
            }
        }
    }
    Component { id: blurred; BlurredImage {} }

    // A tinted picture on a background, through either effect.
    Component {
        id: tinted
        Rectangle {
            property alias source: picture.source
            property color tint
            property bool ownEffect
            color: "#3050a0"
            Image {
                id: picture
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                layer.enabled: true
                layer.effect: parent.ownEffect ? ownOverlay : compatOverlay
            }
            Component { id: ownOverlay; ColorOverlayEffect { color: parent.tint } }
            Component { id: compatOverlay; ColorOverlay { color: parent.tint } }
        }
    }

    TestCase {
        name: "ShaderEffects"
        when: windowShown

        function grabbed(component, properties) {
            const view = createTemporaryObject(component, root, properties)
            tryVerify(() => view.children[0].status === Image.Ready, 5000)
            return grabImage(view)
        }

        // Not one colour all over: the effect drew something.
        function showsPicture(image, width, height) {
            const first = image.pixel(0, 0)
            for (let step = 1; step < 64; ++step) {
                if (!Qt.colorEqual(image.pixel(step * width / 64, step * height / 64), first))
                    return true
            }
            return false
        }

        function test_blurredImageLooksAsTheGaussianBlurDid_data() {
            return [
                { tag: "sign-in background, wide", source: "qrc:/qt/qml/Nuvra/Auth/assets/background.svg", width: 1280, height: 800 },
                { tag: "sign-in background, narrow", source: "qrc:/qt/qml/Nuvra/Auth/assets/background.svg", width: 517, height: 803 },
                { tag: "banner, small", source: "qrc:/qt/qml/Nuvra/Widgets/assets/banner/banner_13_no_internet_laptop.svg", width: 240, height: 160 },
            ]
        }

        function test_blurredImageLooksAsTheGaussianBlurDid(data) {
            const properties = { source: data.source, width: data.width, height: data.height }
            const expected = grabbed(gaussianBlurred, properties)
            verify(showsPicture(expected, data.width, data.height), "the reference shows no picture")
            verify(grabbed(blurred, properties).equals(expected))
        }

        function test_colorOverlayLooksAsQt5CompatsDid_data() {
            const logo = "qrc:/qt/qml/Nuvra/Auth/assets/logo_white.svg"
            const banner = "qrc:/qt/qml/Nuvra/Widgets/assets/banner/banner_13_no_internet_laptop.svg"
            return [
                { tag: "logo in white", source: logo, tint: "white" },
                { tag: "logo in half-transparent red", source: logo, tint: "#80ff0000" },
                { tag: "banner in orange", source: banner, tint: "#f4a340" },
                { tag: "banner, transparent tint", source: banner, tint: "transparent" },
            ]
        }

        function test_colorOverlayLooksAsQt5CompatsDid(data) {
            const properties = { source: data.source, tint: data.tint, width: 300, height: 200 }
            const expected = grabbed(tinted, Object.assign({ ownEffect: false }, properties))
            verify(showsPicture(expected, 300, 200), "the reference shows no picture")
            verify(grabbed(tinted, Object.assign({ ownEffect: true }, properties)).equals(expected))
        }
    }
}
