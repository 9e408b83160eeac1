import QtQuick
import Nuvra.Theme
import Nuvra.Markdown
import Nuvra.LearningTab
import Nuvra.QuestionOverview

// The view of one custom tag, by its content type.
// Qt 6.4's linter does not see this file's ids from inside its delegates and inline
// components, where they are in scope when the file runs.
// qmllint disable unqualified
Loader {
    id: custom

    property string content
    property NuvraMarkdownController controller
    readonly property var described: controller ? controller.customContent(content) : ({ type: "unsupported", message: "" })

    sourceComponent: described.type === "gradeCard" ? gradeCards
                     : described.type === "learningAlgoTime" ? learningAlgoTime : unsupported

    // The learner's progress over every question the learning engine holds.
    Component {
        id: gradeCards
        GradeCards {
            controller: SearchScreenController {
                source: "all"
                showGradeCards: true
                cardColor: Theme.cardColor
                light: !Theme.dark
            }
        }
    }

    Component {
        id: learningAlgoTime
        Rectangle {
            objectName: "learningAlgoTime"
            implicitHeight: 30
            color: "transparent"
            border.color: Theme.colors.primary
            border.width: 2
            Text {
                anchors.centerIn: parent
                textFormat: Text.StyledText
                text: qsTr("Die Tage die es benötig, dass Fragen im Fach fallen: ") + "<b>"
                      + (custom.controller ? custom.controller.learningAlgoTime : "") + "</b>"
                color: Theme.colors.onSurface
            }
        }
    }

    Component {
        id: unsupported
        Text {
            objectName: "unsupportedContent"
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: custom.described.message
            color: Theme.colors.onSurface
        }
    }
}
