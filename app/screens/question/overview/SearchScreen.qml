import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LearningTab
import Nuvra.QuestionOverview

// The question overview's list: the app bar with expand, collapse, filter and sort; above the
// cards the header, the grade cards of the listed questions and the search field.
Page {
    id: screen
    objectName: "searchScreen"

    property alias source: controller.source
    property alias questionIds: controller.questionIds
    property alias resultData: controller.resultData
    property alias showGradeCards: controller.showGradeCards
    property alias heroTagPrefix: controller.heroTagPrefix
    property alias initialSort: controller.initialSort
    property Component listHeader: null
    readonly property alias controller: controller
    readonly property real columnWidth: Math.min(768, width - 32)

    SearchScreenController {
        id: controller
        cardColor: Theme.cardColor
        light: !Theme.dark
        // A new sort brings the list in again.
        onSortChanged: fadeIn.restart()
    }

    header: SimpleAppBar {
        objectName: "searchAppBar"
        title: controller.error === "" ? screen.title : qsTr("Fehler")
        centerTitle: true
        actions: [
            ToolButton {
                objectName: "expandAll"
                enabled: controller.expandAllEnabled
                contentItem: PathIcon { path: OverviewIcons.unfoldMore; size: 24; color: Theme.colors.onSurface; opacity: parent.enabled ? 1 : 0.38 }
                onClicked: controller.expandAll()
            },
            ToolButton {
                objectName: "collapseAll"
                enabled: controller.collapseAllEnabled
                contentItem: PathIcon { path: OverviewIcons.unfoldLess; size: 24; color: Theme.colors.onSurface; opacity: parent.enabled ? 1 : 0.38 }
                onClicked: controller.collapseAll()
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
                        model: controller.filterLabels
                        delegate: CheckDelegate {
                            required property int index
                            required property string modelData
                            objectName: "filter" + index
                            width: 240
                            text: modelData
                            LayoutMirroring.enabled: true
                            checked: controller.switchedOffFilters.indexOf(index) < 0
                            onToggled: controller.setFilterOn(index, checked)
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
                        model: controller.sortLabels
                        delegate: MenuItem {
                            id: sortItem
                            required property int index
                            required property string modelData
                            objectName: "sort" + index
                            height: 48
                            checkable: true
                            checked: controller.sort === index
                            onTriggered: controller.sort = index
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
                                    visible: controller.sortArrows[sortItem.index] !== 0
                                    path: controller.sortArrows[sortItem.index] > 0 ? OverviewIcons.arrowUp : OverviewIcons.arrowDown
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
        visible: controller.error !== ""
        x: 16
        y: 16
        width: screen.width - 32
        message: controller.error
    }

    ListView {
        id: list
        objectName: "overviewList"
        anchors.fill: parent
        visible: controller.error === ""
        clip: true
        model: controller.questions
        bottomMargin: 80
        ScrollBar.vertical: ScrollBar {}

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

            Loader {
                width: parent.width
                active: screen.listHeader !== null
                visible: active
                sourceComponent: screen.listHeader
            }
            GradeCards {
                width: parent.width
                visible: controller.showGradeCards
                controller: controller
            }
            SearchBar {
                objectName: "question_overview_search_bar"
                width: parent.width
                placeholderText: controller.searchHint
                onTextChanged: controller.searchText = text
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
            onExpansionToggled: open => controller.setExpanded(index, open)
        }
    }
}
