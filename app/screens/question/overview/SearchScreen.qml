import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.WidgetSupport
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LearningTab
import Nuvra.QuestionOverview

// The question overview's list: the app bar with expand, collapse, filter and sort; above the
// cards the header, the grade cards of the listed questions and the search field.
Page {
    id: screen
    objectName: "searchScreen"

    property alias source: searchController.source
    property alias questionIds: searchController.questionIds
    property alias resultData: searchController.resultData
    property alias showGradeCards: searchController.showGradeCards
    property alias heroTagPrefix: searchController.heroTagPrefix
    property alias initialSort: searchController.initialSort
    property Component listHeader: null
    // Room under the last card, for a page's floating buttons.
    property real listBottomMargin: 80
    readonly property alias controller: searchController
    // The list's scroll offset, each time it moves.
    signal listScrolled(real offset)
    readonly property real columnWidth: Math.min(768, width - 32)

    SearchScreenController {
        id: searchController
        navigator: Navigation.of(screen)
        cardColor: Theme.cardColor
        light: !Theme.dark
        // A new sort brings the list in again.
        onSortChanged: fadeIn.restart()
    }

    header: SimpleAppBar {
        objectName: "searchAppBar"
        title: searchController.error === "" ? screen.title : qsTr("Fehler")
        centerTitle: true
        // On an exam computer back leads to the navigator's first page.
        backAction: Widgets.examActivated ? () => Navigation.of(screen).popUntilFirst() : null
        actions: [
            ToolButton {
                objectName: "expandAll"
                enabled: searchController.expandAllEnabled
                contentItem: PathIcon { path: OverviewIcons.unfoldMore; size: 24; color: Theme.colors.onSurface; opacity: parent.enabled ? 1 : 0.38 }
                onClicked: searchController.expandAll()
            },
            ToolButton {
                objectName: "collapseAll"
                enabled: searchController.collapseAllEnabled
                contentItem: PathIcon { path: OverviewIcons.unfoldLess; size: 24; color: Theme.colors.onSurface; opacity: parent.enabled ? 1 : 0.38 }
                onClicked: searchController.collapseAll()
            },
            ToolButton {
                id: filterButton
                objectName: "filterButton"
                contentItem: PathIcon { path: OverviewIcons.filter; size: 24; color: Theme.colors.onSurface }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Filter ändern")
                onClicked: filterMenu.open()
                Menu {
                    id: filterMenu
                    objectName: "filterMenu"
                    background: Rectangle { implicitWidth: 240; radius: 16; color: Theme.cardColor }
                    Repeater {
                        model: searchController.filterLabels
                        delegate: CheckDelegate {
                            required property int index
                            required property string modelData
                            objectName: "filter" + index
                            width: 240
                            text: modelData
                            LayoutMirroring.enabled: true
                            checked: searchController.switchedOffFilters.indexOf(index) < 0
                            onToggled: searchController.setFilterOn(index, checked)
                        }
                    }
                }
            },
            ToolButton {
                objectName: "sortButton"
                contentItem: PathIcon { path: OverviewIcons.sort; size: 24; color: Theme.colors.onSurface }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Sortierung ändern")
                onClicked: sortMenu.open()
                Menu {
                    id: sortMenu
                    objectName: "sortMenu"
                    background: Rectangle { implicitWidth: 240; radius: 16; color: Theme.cardColor }
                    Repeater {
                        model: searchController.sortLabels
                        delegate: MenuItem {
                            id: sortItem
                            required property int index
                            required property string modelData
                            objectName: "sort" + index
                            height: 48
                            checkable: true
                            checked: searchController.sort === index
                            onTriggered: searchController.sort = index
                            contentItem: Row {
                                leftPadding: sortItem.indicator ? sortItem.indicator.width + 12 : 0
                                spacing: 4
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: sortItem.modelData
                                    color: Theme.colors.onSurface
                                }
                                PathIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: searchController.sortArrows[sortItem.index] !== 0
                                    path: searchController.sortArrows[sortItem.index] > 0 ? OverviewIcons.arrowUp : OverviewIcons.arrowDown
                                    size: 16
                                    color: Theme.colors.onSurface
                                }
                            }
                        }
                    }
                }
            }
        ]
    }

    ErrorCard {
        objectName: "searchError"
        visible: searchController.error !== ""
        x: 16
        y: 16
        width: screen.width - 32
        message: searchController.error
    }

    ListView {
        id: list
        objectName: "overviewList"
        anchors.fill: parent
        visible: searchController.error === ""
        clip: true
        model: searchController.questions
        bottomMargin: screen.listBottomMargin
        ScrollBar.vertical: ScrollBar {}
        onContentYChanged: screen.listScrolled(contentY - originY)

        // The list opens at its start, its whole header shown. A list keeps its first offset
        // while its header grows (the verdict and the cards load after it), which would show the
        // header's end; so until the reader moves the list, it goes back to its start.
        property bool keepsItsStart: true
        onMovementStarted: keepsItsStart = false

        NumberAnimation on opacity {
            id: fadeIn
            from: 0
            to: 1
            duration: 300
            running: false
        }

        header: Column {
            x: (list.width - width) / 2
            width: screen.columnWidth
            topPadding: 12
            bottomPadding: 8
            spacing: 12
            onHeightChanged: if (list.keepsItsStart) list.positionViewAtBeginning()

            Loader {
                width: parent.width
                active: screen.listHeader !== null
                visible: active
                sourceComponent: screen.listHeader
            }
            Loader {
                width: parent.width
                active: searchController.showGradeCards
                visible: active
                sourceComponent: GradeCards { controller: searchController }
            }
            SearchBar {
                objectName: "question_overview_search_bar"
                width: parent.width
                placeholderText: searchController.searchHint
                onTextChanged: searchController.searchText = text
            }
        }

        delegate: QuestionOverviewCard {
            required property int index
            required property var model
            x: (list.width - width) / 2
            width: screen.columnWidth
            objectName: "overviewCard" + index
            questionId: model.questionId
            text: model.text
            secondaryText: model.secondaryText
            label: model.label
            imageUrl: model.imageUrl
            imageAlternatingUrl: model.imageAlternatingUrl
            imageWidth: model.imageWidth
            imageHeight: model.imageHeight
            hint: model.hint
            expanded: model.expanded
            tintColor: model.tintColor
            cardOpacity: model.cardOpacity
            topRadius: model.topRadius
            bottomRadius: model.bottomRadius
            heroTag: model.heroTag
            boxes: model.boxes
            onExpansionToggled: open => searchController.setExpanded(index, open)
        }
    }
}
