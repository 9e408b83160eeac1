import QtQuick
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Animations

// The card that opens its detail page with the container transform (fade, 300 ms, corners 8 to
// 0, elevation 0 to 4). A card with tappable false ignores taps and long presses; its owner
// opens it through open().
// Qt 6.4's linter does not see this file's ids from inside its delegates and inline
// components, where they are in scope when the file runs.
// qmllint disable unqualified
Item {
    id: hero

    // The page: a ready component, or a builder given `heroKey` (this card); none: an empty page.
    property Component page
    property Component pageBuilder
    // Or a page registered with the navigator view, which outlives the card (see OpenContainer),
    // with its properties or a function that gives them when the card opens.
    property string pageName
    property var pageProperties: ({})
    property Component closedChild
    property real closedRadius: 8
    property color closedColor: Theme.cardColor
    property color middleColor: Theme.scaffoldBackgroundColor
    property color openColor: Theme.scaffoldBackgroundColor
    property bool tappable: true
    property var longPressAction: null
    property var openAction: null
    readonly property alias container: container

    implicitWidth: container.implicitWidth
    implicitHeight: container.implicitHeight

    // Does nothing before the card has been built once.
    function open() {
        const action = openAction
        if (action)
            action()
    }

    OpenContainer {
        id: container
        anchors.fill: parent
        closedColor: hero.closedColor
        openColor: hero.openColor
        middleColor: hero.middleColor
        closedElevation: 0
        openElevation: 4
        closedRadius: hero.closedRadius
        tappable: false  // the ink well below takes the taps
        transitionDuration: 300
        closedBuilder: closedCard
        // Not `??`: Qt 6.4's compiled QML takes a null component for a value there.
        openBuilder: hero.page ? hero.page : hero.pageBuilder ? hero.pageBuilder : emptyPage
        openPageName: hero.pageName
        openPageProperties: hero.pageProperties
    }

    Component {
        id: closedCard
        Item {
            id: closed
            property var openContainer
            implicitWidth: child.implicitWidth
            implicitHeight: child.implicitHeight
            onOpenContainerChanged: if (!hero.openAction && closed.openContainer) hero.openAction = closed.openContainer

            Loader {
                id: child
                width: parent.width
                sourceComponent: hero.closedChild
            }

            SimpleInkWell {
                objectName: "heroInkWell"
                anchors.fill: parent
                radius: hero.closedRadius
                interactive: hero.tappable
                visible: hero.tappable
                onTapped: hero.open()
                onLongPressed: if (hero.longPressAction) hero.longPressAction()
            }
        }
    }

    Component {
        id: emptyPage
        Item {}
    }
}
