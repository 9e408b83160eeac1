import QtQuick
import Qt5Compat.GraphicalEffects
import Nuvra.Theme

// A strongly blurred, faint asset picture on the primary colour, used as a background.
Rectangle {
    id: view

    property url source

    color: Theme.colors.primary
    clip: true

    Image {
        id: picture
        anchors.fill: parent
        source: view.source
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
