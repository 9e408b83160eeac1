import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Question
import Nuvra.QuestionOverview
import Nuvra.HomeWidgets
import Nuvra.Widgets

// The result of a session: the verdict, the figures, one card per module, every question with
// the answer given, and the ways to practise again.
Page {
    id: page
    objectName: "questionResultScreen"

    property var resultData
    property bool exam: false
    property bool finishedSession: false
    property var examModels
    property int currentTry: 0
    property var learningSession
    // Named apart: the cards inside have a `controller` of their own, which a bare name would find.
    readonly property alias controller: resultController

    QuestionResultController {
        id: resultController
        resultData: page.resultData
        exam: page.exam
        finishedSession: page.finishedSession
        examModels: page.examModels
        currentTry: page.currentTry
        learningSession: page.learningSession
        navigator: Navigation.of(page)
        windowWidth: page.width
        onConfettiRequested: {
            const root = DialogHost.root
            if (root && root.playConfetti)
                root.playConfetti()
        }
        onLimitReached: Dialogs.showBannerDialog("assets/banner/banner_4_stop_police.webp",
                                                 qsTr("Du hast alle Versuche aufgebraucht"), qsTr("Limit erreicht"))
        onNothingDrawnShown: Dialogs.infoDialog(qsTr("Ups! So wie es aussieht konnten wir gerade keine Prüfung zusammenstellen. Dieses Feature wird noch überarbeitet, damit die Prüfungssimulation genau so wie bei der echten Fahrprüfung ist, da hier die Fragen nach strengen Regeln zusammengestellt werden."),
                                                { title: qsTr("Prüfung Zusammenstellung") })
    }
    Component.onCompleted: resultController.shown()

    ErrorCard {
        anchors.centerIn: parent
        visible: resultController.languageMissing
        message: "language is null"
    }

    // The questions with the answers given, under the verdict: the overview's list in its
    // result form (tints, the choice against the solution, search, sorts and filters).
    SearchScreen {
        id: search
        objectName: "resultSearch"
        anchors.fill: parent
        visible: !resultController.languageMissing
        title: resultController.title
        resultData: page.resultData
        showGradeCards: false
        heroTagPrefix: ""
        listHeader: resultHeader
        listBottomMargin: 96
        onListScrolled: offset => resultController.setScrollOffset(offset)
    }

    Component {
        id: resultHeader
        ColumnLayout {
            spacing: 8
            Item { implicitHeight: 4 }
            Loader {
                Layout.alignment: Qt.AlignHCenter
                sourceComponent: resultController.headlineEmoji.length > 0 ? emojiSign : iconSign
            }
            Label {
                objectName: "resultHeadline"
                Layout.alignment: Qt.AlignHCenter
                text: resultController.headlineTitle
                font.pixelSize: 26
                font.bold: true
                color: page.exam ? (resultController.headlinePassed ? resultController.passedColor : resultController.failedColor)
                                 : Theme.colors.onSurface
            }
            Label {
                objectName: "resultSummary"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Math.min(500, parent.width)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: resultController.summaryText
            }
            Flow {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Math.min(500, parent.width)
                Layout.preferredWidth: Math.min(500, parent.width)
                spacing: 8
                visible: page.exam
                Repeater {
                    model: resultController.moduleCards
                    ExamModelResultCard {
                        required property int index
                        required name
                        required points
                        required totalPoints
                        required percent
                        required passed
                        objectName: "moduleCard" + index
                        passedColor: resultController.passedColor
                        failedColor: resultController.failedColor
                    }
                }
            }
            LearnRecommendedCard {
                objectName: "resultRecommendedPractice"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: !resultController.stationMode
                progress: resultController.judgingPercentage
                withLearnReminder: false
                compact: true
            }
        }
    }

    Component {
        id: emojiSign
        NuvraEmoji { size: 64; text: resultController.headlineEmoji }
    }
    Component {
        id: iconSign
        PathIcon {
            path: resultController.headlinePassed ? QuestionIcons.check : QuestionIcons.cross
            size: 96
            color: resultController.headlinePassed ? resultController.passedColor : resultController.failedColor
        }
    }

    FilledButton {
        id: wrongButton
        objectName: "wrongQuestionsButton"
        visible: resultController.wrongButtonAvailable
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: resultController.wrongButtonRaised ? 16 : -(height + 40)
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 800; easing.type: Easing.OutElastic } }
        contentItem: RowLayout {
            spacing: 4
            Item { Layout.fillWidth: true }
            PathIcon { path: QuestionIcons.repeat; size: 20; color: wrongButton.labelColor }
            Label {
                text: resultController.wrongButtonText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: wrongButton.labelColor
                Layout.maximumWidth: wrongButton.width - 64
            }
            Item { Layout.fillWidth: true }
        }
        onClicked: resultController.retryWrongQuestions()
    }

    FilledButton {
        id: retryButton
        objectName: "retryExamButton"
        visible: resultController.retryAvailable
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: resultController.retryText
        contentItem: RowLayout {
            spacing: 8
            PathIcon { path: QuestionIcons.repeat; size: 20; color: retryButton.labelColor }
            Label { text: retryButton.text; color: retryButton.labelColor }
        }
        onClicked: resultController.retry()
    }
}
