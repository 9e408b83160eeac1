import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import Nuvra.Theme
import Nuvra.Widgets

// BlurredImage draws what Qt5Compat's GaussianBlur drew before its shaders were built with the
// app. Needs a scene graph that runs shaders (xcb).
Item {
    id: root
    width: 1300
    height: 820

    // The view as it was built before.
    Component {
        id: reference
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

    TestCase {
        name: "BlurredImage"
        when: windowShown

        function grabbed(component, properties) {
            const view = createTemporaryObject(component, root, properties)
            tryVerify(() => view.children[0].status === Image.Ready, 5000)
            return grabImage(view)
        }

        function test_looksAsTheGaussianBlurDid_data() {
            return [
                { tag: "sign-in background, wide", source: "qrc:/qt/qml/Nuvra/Auth/assets/background.svg", width: 1280, height: 800 },
                { tag: "sign-in background, narrow", source: "qrc:/qt/qml/Nuvra/Auth/assets/background.svg", width: 517, height: 803 },
                { tag: "banner, small", source: "qrc:/qt/qml/Nuvra/Widgets/assets/banner/banner_13_no_internet_laptop.svg", width: 240, height: 160 },
            ]
        }

        function test_looksAsTheGaussianBlurDid(data) {
            const properties = { source: data.source, width: data.width, height: data.height }
            const expected = grabbed(reference, properties)
            const drawn = grabbed(blurred, properties)
            // The picture shows through: not the bare primary colour.
            let shows = false
            for (let x = 0; x < data.width && !shows; x += 7)
                shows = !Qt.colorEqual(expected.pixel(x, data.height / 2), Theme.colors.primary)
            verify(shows, "the reference shows no picture")
            verify(drawn.equals(expected))
        }
    }
}
