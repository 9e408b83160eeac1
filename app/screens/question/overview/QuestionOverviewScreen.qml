import QtQuick
import Nuvra.Intl
import Nuvra.QuestionOverview

// The overview page: the list and, when it was given questions, "Üben" over what it lists.
Item {
    id: page
    objectName: "questionOverviewScreen"

    property string title
    property string source: "questions"
    property var questionIds: []
    property bool showGradeCards: false
    property string heroTagPrefix: ""
    // The first sort by name; the list's own default when empty.
    property string sort: ""
    readonly property alias controller: search.controller

    SearchScreen {
        id: search
        anchors.fill: parent
        title: Intl.tr(page.title, {})
        source: page.source
        questionIds: page.questionIds
        showGradeCards: page.showGradeCards
        heroTagPrefix: page.heroTagPrefix
        initialSort: page.sort
    }

    LearnActionButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: search.controller.sourceCount > 0
        controller: search.controller
    }
}
