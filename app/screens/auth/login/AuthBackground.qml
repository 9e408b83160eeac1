import QtQuick
import QtQuick.Controls
import Nuvra.Auth
import QtQuick.Layouts
import Nuvra.Theme
import Nuvra.Widgets

// The frame of every screen before and around the sign-in: the blurred picture that also moves
// the window, the banner, the content column whose parts fade in one after another, and the
// window's buttons. A window too low for the column scrolls it, and a control that takes the
// keyboard focus scrolls into view.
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

    // Shows the item, when it is in the column, with a margin above and below.
    function reveal(item) {
        let inColumn = item
        while (inColumn && inColumn !== column)
            inColumn = inColumn.parent
        if (!inColumn || !scroller.interactive)
            return
        const top = item.mapToItem(column, 0, 0).y - 8
        const bottom = top + item.height + 16
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top)
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height, bottom - scroller.height)
    }

    Connections {
        target: frame.Window.window
        enabled: target !== null
        function onActiveFocusItemChanged() { frame.reveal(frame.Window.activeFocusItem) }
    }

    Flickable {
        id: scroller
        objectName: "authScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        // While everything fits, presses reach the picture below, which moves the window.
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        ColumnLayout {
            id: column
            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)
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
    }

    WindowButtons {
        anchors.top: parent.top
        anchors.right: parent.right
        lightForeground: true
    }
}
