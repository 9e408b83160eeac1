import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Question
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Questions

// The screen on which questions are answered: learning sessions, simulated exams and the exams
// of an exam computer, one page per question.
Page {
    id: questionScreen
    objectName: "questionScreen"

    // The route's parameters.
    property string mode: "nuvra"
    property var questions: []
    property var questionCount
    property var examModels: []
    property var examModelIds
    property bool shuffle: true
    property bool reorder: true
    // The named route and the question links say `additionalQuestions` for `reorder`.
    property var additionalQuestions
    property var startIndex
    property var learningSessionType: null
    property int currentTry: 0
    property var retryLearningSession: null
    property var openLearningSession: null
    property var from

    // The question-screen preferences.
    readonly property real fontScale: QuestionPreferences.fontScale
    readonly property bool symbols: QuestionPreferences.symbols
    readonly property bool readingAloud: QuestionPreferences.readingAloud

    readonly property int routeId: parent && parent.routeId !== undefined ? parent.routeId : 0
    readonly property alias controller: screenController
    // The page shown (its QuestionView).
    readonly property Item currentView: pages.current
    // Read through modeIndex: the rule's answer changes when the mode is prepared.
    readonly property bool officialLayout: screenController.modeIndex >= 0
                                           && screenController.isOfficialLayout(ThemeChoices.desktopLayoutOption)
    readonly property bool showsAppBar: screenController.modeIndex !== QuestionScreenController.OfficialExam

    QuestionScreenController {
        id: screenController
        mode: questionScreen.mode
        questions: questionScreen.questions
        examModels: questionScreen.examModels
        shuffle: questionScreen.shuffle
        reorder: questionScreen.additionalQuestions !== undefined ? !!questionScreen.additionalQuestions : questionScreen.reorder
        learningSessionType: questionScreen.learningSessionType
        currentTry: questionScreen.currentTry
        retryLearningSession: questionScreen.retryLearningSession
        openLearningSession: questionScreen.openLearningSession
        routeId: questionScreen.routeId
        onFailed: failure => DialogExtension.handle(failure)
        onStationSessionFailed: failure => DialogExtension.handle(failure, () => screenController.backToHomePressed())
        onExitDialogRequested: station => questionScreen.showExitDialog(station)
        onTimedOut: Dialogs.open(Dialogs.bannerDialog, {
            image: "assets/banner/banner_9_time.webp",
            title: qsTr("Zeit ausgelaufen"),
            text: qsTr("Mit ein bisschen mehr Übung schaffst du es bestimmt beim nächsten Mal in der Zeit."),
            closePolicy: Popup.CloseOnEscape
        })
        onCurrentPageChanged: pages.rebuild()
        // The page takes the keys once it takes input.
        onCreatingSessionChanged: if (!creatingSession && pages.current) pages.current.forceActiveFocus()
    }

    // The session is announced once the first frame is up.
    Component.onCompleted: {
        screenController.applyFocusMode(QuestionPreferences.focusMode)
        Qt.callLater(screenController.start)
    }
    readonly property bool focusMode: QuestionPreferences.focusMode
    onFocusModeChanged: screenController.applyFocusMode(focusMode)

    function showExitDialog(station: bool) {
        if (station) {
            Dialogs.showNativeDialog([{ text: qsTr("Prüfung abbrechen"), action: () => screenController.backToHomePressed() }],
                                     qsTr("Prüfung abbrechen und zurück zur Übersicht?"),
                                     { icon: QuestionIcons.homeOutlined, showCancel: true,
                                       message: qsTr("Achtung, die Prüfung wird abgebrochen und sie kann nur durch ein Passwort neugestartet werden") })
            return
        }
        Dialogs.showNativeDialog([{ text: qsTr("Weiter lernen"), action: null },
                                  { text: qsTr("Beenden"), action: () => screenController.backToHomePressed() }],
                                 qsTr("Möchtest du diese Sitzung beenden?"),
                                 { icon: QuestionIcons.homeOutlined, showCancel: false })
    }

    header: questionScreen.showsAppBar ? appBar : null

    function showOverlayMenu(cards) {
        const menu = overlayMenu.createObject(questionScreen, { cards: cards, top: appBar.height + 8 })
        // The page's keys work again once the menu is gone.
        menu.closed.connect(() => {
            if (pages.current)
                pages.current.forceActiveFocus()
        })
        menu.open()
    }

    Component {
        id: overlayMenu
        OverlayMenu {}
    }

    // The page's keys stay with the page: its buttons take no focus.
    component MenuButton: ToolButton {
        property string iconPath
        focusPolicy: Qt.NoFocus
        property var cards: []
        contentItem: PathIcon { path: parent.iconPath; size: 24; color: Theme.primaryForeground }
        onClicked: questionScreen.showOverlayMenu(cards)
    }

    SimpleAppBar {
        id: appBar
        objectName: "questionAppBar"
        visible: questionScreen.showsAppBar
        centerTitle: true
        backAction: () => screenController.requestExit()
        actions: [
            ToolButton {
                objectName: "limitWarning"
                visible: screenController.limitReached
                focusPolicy: Qt.NoFocus
                contentItem: PathIcon { path: QuestionIcons.warning; size: 24; color: Theme.primaryForeground }
                onClicked: Dialogs.infoDialog(qsTr("Du hast diese Frage zuletzt häufig beantwortet. Eine Frage kann innerhalb von 3 Tagen nur zwei Fächer aufsteigen, damit du nicht sofort alles in das oberste Fach bringst. Lern für dein Gedächtnis am besten ein paar andere Fragen 😉"), {})
            },
            // A station has no learner whose marks it could keep.
            SavedQuestionIconButton {
                visible: !screenController.stationMode && screenController.currentQuestionId > 0
                questionId: screenController.currentQuestionId
            },
            MenuButton {
                objectName: "themeMenu"
                visible: !questionScreen.officialLayout
                iconPath: QuestionIcons.sunny
                cards: [{ kind: "theme", option: 0 }, { kind: "theme", option: 1 }, { kind: "theme", option: 2 },
                        { kind: "theme", option: 3 }]
            },
            MenuButton {
                objectName: "readingMenu"
                visible: !questionScreen.officialLayout
                iconPath: QuestionIcons.volumeUp
                cards: [{ kind: "tts" }, { kind: "ttsSpeed" }]
            },
            MenuButton {
                objectName: "fontMenu"
                visible: !questionScreen.officialLayout
                iconPath: QuestionIcons.formatSize
                cards: [{ kind: "font" }, { kind: "animation" }]
            },
            MenuButton {
                objectName: "layoutMenu"
                visible: screenController.modeIndex === QuestionScreenController.NuvraExam
                iconPath: QuestionIcons.bento
                cards: [{ kind: "layout", option: 0 }, { kind: "layout", option: 1 }]
            }
        ]

        Column {
            anchors.centerIn: parent
            visible: !screenController.exam
            spacing: 4
            DynamicWhitelabelAppBar { anchors.horizontalCenter: parent.horizontalCenter }
            DotIndicator {
                objectName: "dotIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                count: screenController.pageCount
                offset: screenController.currentPage
                states: screenController.pageStates
            }
        }
        Label {
            objectName: "remainingTime"
            anchors.centerIn: parent
            visible: screenController.modeIndex === QuestionScreenController.NuvraExam
            text: screenController.remainingTime
            color: Theme.primaryForeground
            font: Theme.appBarTitle.font
        }
    }

    // The official layout shows the whole window in the light theme while the screen is up.
    BasicLayout {
        anchors.fill: parent
        themeMode: questionScreen.officialLayout ? "light" : ""
    }

    Loadable {
        anchors.fill: parent
        loading: screenController.leaving

        // The space under the app bar (a page's available height still counts the header).
        Item {
            anchors.fill: parent

            ErrorCard {
                anchors.centerIn: parent
                visible: screenController.languageMissing || screenController.preparationError.length > 0
                message: screenController.languageMissing ? "language is null" : screenController.preparationError
            }

            EmptyView {
                objectName: "noQuestions"
                anchors.centerIn: parent
                visible: screenController.empty
                iconPath: QuestionIcons.quiz
                text: qsTr("Kein Inhalt")
            }

            // Without an app bar and without pages, the official layout's exit is the way out.
            OfficialExitButton {
                objectName: "officialExitUnstarted"
                visible: !questionScreen.showsAppBar && screenController.pageCount === 0
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 4
                needsPassword: screenController.exitNeedsPassword
                onExit: screenController.leaveUnstarted()
            }

            // The exam's page two ahead, built early and never shown.
            Item {
                id: ahead
                anchors.fill: parent
                opacity: 0
                enabled: false
            }

            Item {
                id: pages
                objectName: "questionPages"
                anchors.fill: parent
                enabled: !screenController.creatingSession
                property bool pagingLocked: false
                property Item current: null

                property Item aheadView: null

                property bool ready: false

                function rebuild() {
                    if (!ready)
                        return
                    // A replaced view lives on until the event loop deletes it: hidden, it takes no
                    // tap meant for its successor, which would turn a second page.
                    if (current) {
                        current.visible = false
                        current.destroy()
                    }
                    if (aheadView) {
                        aheadView.visible = false
                        aheadView.destroy()
                    }
                    current = null
                    aheadView = null
                    if (screenController.languageMissing || screenController.pageCount === 0)
                        return
                    if (screenController.exam && screenController.currentPage + 2 < screenController.pageCount)
                        aheadView = aheadComponent.createObject(ahead, { index: screenController.currentPage + 2 })
                    current = pageComponent.createObject(pages, { index: screenController.currentPage })
                }
                Component.onCompleted: {
                    ready = true
                    rebuild()
                }

                Component {
                    id: aheadComponent
                    QuestionView {
                        width: pages.width
                        height: pages.height
                        screen: screenController
                        inert: true
                        fontScale: questionScreen.fontScale
                        officialLayout: questionScreen.officialLayout
                        appBarHeight: questionScreen.showsAppBar ? appBar.height : 0
                    }
                }

                Component {
                    id: pageComponent
                    QuestionView {
                        objectName: "questionView"
                        // Learning pages fade in when animations are on; exam pages just change.
                        NumberAnimation on opacity {
                            from: 0
                            to: 1
                            duration: !screenController.exam && QuestionPreferences.animations ? 300 : 0
                        }
                        width: pages.width
                        height: pages.height
                        screen: screenController
                        fontScale: questionScreen.fontScale
                        symbols: questionScreen.symbols
                        readingAloud: questionScreen.readingAloud
                        officialLayout: questionScreen.officialLayout
                        appBarHeight: questionScreen.showsAppBar ? appBar.height : 0
                        onPanelDragStarted: pages.pagingLocked = true
                        onPanelDragEnded: pages.pagingLocked = false
                    }
                }

                DragHandler {
                    objectName: "swipe"
                    target: null
                    enabled: !screenController.exam && !pages.pagingLocked
                    xAxis.enabled: true
                    yAxis.enabled: false
                    onActiveChanged: {
                        if (active || Math.abs(translation.x) < pages.width / 4)
                            return
                        screenController.swipeTo(screenController.currentPage + (translation.x < 0 ? 1 : -1))
                    }
                }
            }
        }
    }
}
