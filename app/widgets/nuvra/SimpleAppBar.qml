import QtQuick
import Nuvra.Theme
import Nuvra.WidgetSupport
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The app bar of a page: the back arrow while the page can be left, the title, the actions,
// and (outside exam mode) the window buttons and a drag area that moves the window.
ToolBar {
    id: bar

    property string title
    property list<Item> actions
    property bool centerTitle: false
    // Shrinks a long title to fit one line (down to 12 px) before it elides.
    property bool fitTitle: false
    property color backgroundColor: Material.background
    property var backAction: null
    property bool lightForeground: false
    // The title's own colour and tap, where a page has them.
    property var titleColor: null
    property var titleAction: null
    property bool examMode: Widgets.examActivated
    // The navigator of the page stack this bar's page lives in (its `depth` and `pop()`): the
    // navigator view among the bar's ancestors publishes it as `navigatorModel`.
    property var navigator: findNavigator()
    readonly property bool canPop: navigator ? navigator.depth > 1 : false

    function findNavigator() {
        for (let item = parent; item; item = item.parent) {
            if (item.navigatorModel !== undefined)
                return item.navigatorModel
        }
        return null
    }

    implicitWidth: 400
    implicitHeight: 56
    Material.foreground: lightForeground ? "white" : undefined
    background: Rectangle { color: bar.backgroundColor }

    // Put under everything else, so the buttons and actions get their presses first.
    WindowDragArea {
        objectName: "windowDragArea"
        anchors.fill: parent
        visible: !bar.examMode
        enabled: visible
    }

    Label {
        // A centred title keeps as far from the trailing actions on both sides; where that leaves
        // too little room (a narrow window), it starts after the back arrow like any other.
        readonly property real centredRoom: bar.width - 2 * (trailing.width + 8)
        readonly property bool centred: bar.centerTitle && centredRoom >= implicitWidth
        objectName: "appBarTitle"
        anchors.verticalCenter: parent.verticalCenter
        x: centred ? (bar.width - width) / 2 : leading.width + 16
        width: Math.max(0, Math.min(implicitWidth, centred ? centredRoom
                                                           : bar.width - leading.width - 16 - trailing.width - 8))
        text: bar.title
        elide: Text.ElideRight
        fontSizeMode: bar.fitTitle ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 12
        font: Theme.appBarTitle.font
        color: bar.titleColor ? bar.titleColor : bar.lightForeground ? "white" : Theme.appBarTitle.color
        TapHandler {
            enabled: bar.titleAction !== null
            onTapped: bar.titleAction()
        }
    }

    Row {
        id: leading
        height: parent.height
        leftPadding: 8
        DesktopCloseAction {
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.canPop
            backAction: bar.backAction
            navigator: bar.navigator
            color: bar.lightForeground ? "white" : Theme.appBarIconColor
        }
    }

    RowLayout {
        id: trailing
        anchors.right: parent.right
        height: parent.height
        spacing: 0

        Row {
            id: actionRow
            Layout.alignment: Qt.AlignVCenter
            children: bar.actions
        }
        Item { objectName: "actionGap"; implicitWidth: 8 }
        WindowButtons {
            objectName: "windowButtons"
            visible: !bar.examMode
            Layout.fillHeight: true
            lightForeground: bar.lightForeground
        }
    }
}
