import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Developer
import Nuvra.TrackScreens

// Developer tools in one page: the selected tool's title on top, the tool below, the others in
// the side drawer that the menu button opens. Each opening of the page starts at the first tool.
Page {
    id: page
    objectName: "debugScreen"

    property int selectedPosition: 0
    readonly property alias drawer: drawer
    readonly property alias tool: body.item

    function select(position: int) {
        page.selectedPosition = position
        drawer.close()
    }

    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    header: SimpleAppBar {
        title: Intl.tr(page.debugPages.titleAt(page.selectedPosition))
        actions: [
            ToolButton {
                objectName: "debugMenuButton"
                contentItem: PathIcon { path: "M3 6h18v2H3zm0 5h18v2H3zm0 5h18v2H3z"; size: 24; color: Theme.colors.onSurface }
                onClicked: drawer.open()
            }
        ]
    }

    readonly property DebugPages debugPages: DebugPages {}

    // Switching tools builds the new one afresh: the map reloads its rings, the scanner opens the camera.
    Loader {
        id: body
        anchors.fill: parent
        sourceComponent: [borderMap, gate, finished][page.selectedPosition]
    }

    DebugDrawer {
        id: drawer
        tools: page.debugPages
        selectedPosition: page.selectedPosition
        onSelected: position => page.select(position)
    }

    Component {
        id: borderMap
        BorderCheckMapWidget {}
    }
    Component {
        id: gate
        GateDebugScreen {}
    }
    Component {
        id: finished
        FinishedListScreen {}
    }
}
