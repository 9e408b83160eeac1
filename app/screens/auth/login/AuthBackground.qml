import QtQuick
import Nuvra.Auth
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The frame of every screen before and around the sign-in: the blurred picture that also moves
// the window, the banner, the content column whose parts fade in one after another, and the
// window's buttons.
Item {
    id: frame

    property list<Component> parts
    // Qt.AlignTop, Qt.AlignVCenter, …; undefined: centred on wide windows, at the top on narrow ones.
    property var alignment: undefined
    property real padding: 0
    property real contentMaxWidth: 450
    property bool animate: true
    property var endAction: null
    readonly property bool wide: SignInFrame.isWide(width, height)

    BlurredImage {
        anchors.fill: parent
        source: "qrc:/qt/qml/Nuvra/Auth/assets/background.svg"
        WindowDragArea { anchors.fill: parent }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        Item { Layout.fillHeight: true; visible: frame.alignment === undefined ? frame.wide : frame.alignment === Qt.AlignVCenter }

        AppBanner {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Layout.maximumHeight: frame.wide ? -1 : frame.height / 2.5
            clip: !frame.wide
        }

        StaggeredFadeIn {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(frame.contentMaxWidth, frame.width - 2 * frame.padding)
            // A layout fills its row by default; the parts keep to the content width.
            Layout.maximumWidth: Layout.preferredWidth
            Layout.margins: frame.padding
            parts: frame.parts
            animate: frame.animate
            endAction: frame.endAction
        }

        Item { Layout.fillHeight: true }
    }

    WindowButtons {
        anchors.top: parent.top
        anchors.right: parent.right
        lightForeground: true
    }
}
