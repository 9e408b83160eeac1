import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Theme
import Nuvra.Widgets

// The screen on which questions are answered: learning sessions, simulated exams and the exams
// of an exam computer, one page per question.
Page {
    id: screen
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
    readonly property alias controller: controller
    // The page shown (its QuestionView).
    readonly property Item currentView: pages.current
    readonly property bool officialLayout: controller.modeIndex === 3
                                           || (controller.modeIndex === 2 && ThemeChoices.desktopLayoutOption === 0)
    readonly property bool showsAppBar: controller.modeIndex !== 3

    QuestionScreenController {
        id: controller
        mode: screen.mode
        questions: screen.questions
        examModels: screen.examModels
        shuffle: screen.shuffle
        reorder: screen.additionalQuestions !== undefined ? !!screen.additionalQuestions : screen.reorder
        learningSessionType: screen.learningSessionType
        currentTry: screen.currentTry
        retryLearningSession: screen.retryLearningSession
        openLearningSession: screen.openLearningSession
        routeId: screen.routeId
        onFailed: failure => DialogExtension.handle(failure)
        onStationSessionFailed: failure => DialogExtension.handle(failure, () => controller.backToHomePressed())
        onExitDialogRequested: station => screen.showExitDialog(station)
        onTimedOut: Dialogs.open(Dialogs.bannerDialog, {
            image: "assets/banner/banner_9_time.webp",
            title: qsTr("Zeit ausgelaufen"),
            text: qsTr("Mit ein bisschen mehr Übung schaffst du es bestimmt beim nächsten Mal in der Zeit."),
            closePolicy: Popup.CloseOnEscape
        })
        onCurrentPageChanged: pages.rebuild()
    }

    // The session is announced once the first frame is up.
    Component.onCompleted: {
        controller.applyFocusMode(QuestionPreferences.focusMode)
        Qt.callLater(controller.start)
    }
    readonly property bool focusMode: QuestionPreferences.focusMode
    onFocusModeChanged: controller.applyFocusMode(focusMode)

    function showExitDialog(station: bool) {
        if (station) {
            Dialogs.showNativeDialog([{ text: qsTr("Prüfung abbrechen"), action: () => controller.backToHomePressed() }],
                                     qsTr("Prüfung abbrechen und zurück zur Übersicht?"),
                                     { icon: QuestionIcons.homeOutlined, showCancel: true,
                                       message: qsTr("Achtung, die Prüfung wird abgebrochen und sie kann nur durch ein Passwort neugestartet werden") })
            return
        }
        Dialogs.showNativeDialog([{ text: qsTr("Weiter lernen"), action: null },
                                  { text: qsTr("Beenden"), action: () => controller.backToHomePressed() }],
                                 qsTr("Möchtest du diese Sitzung beenden?"),
                                 { icon: QuestionIcons.homeOutlined, showCancel: false })
    }

    header: screen.showsAppBar ? appBar : null

    function showOverlayMenu(cards) {
        overlayMenu.createObject(screen, { cards: cards, top: appBar.height + 8 }).open()
    }

    Component {
        id: overlayMenu
        OverlayMenu {}
    }

    component MenuButton: ToolButton {
        property string iconPath
        property var cards: []
        contentItem: PathIcon { path: parent.iconPath; size: 24; color: Theme.colors.primary }
        onClicked: screen.showOverlayMenu(cards)
    }

    SimpleAppBar {
        id: appBar
        objectName: "questionAppBar"
        visible: screen.showsAppBar
        centerTitle: true
        backAction: () => controller.requestExit()
        actions: [
            ToolButton {
                objectName: "limitWarning"
                visible: controller.limitReached
                contentItem: PathIcon { path: QuestionIcons.warning; size: 24; color: Theme.colors.primary }
                onClicked: Dialogs.infoDialog(qsTr("Du hast diese Frage zuletzt häufig beantwortet. Eine Frage kann innerhalb von 3 Tagen nur zwei Fächer aufsteigen, damit du nicht sofort alles in das oberste Fach bringst. Lern für dein Gedächtnis am besten ein paar andere Fragen 😉"), {})
            },
            MenuButton {
                objectName: "themeMenu"
                visible: !screen.officialLayout
                iconPath: QuestionIcons.sunny
                cards: [{ kind: "theme", option: 0 }, { kind: "theme", option: 1 }, { kind: "theme", option: 2 },
                        { kind: "theme", option: 3 }]
            },
            MenuButton {
                objectName: "readingMenu"
                visible: !screen.officialLayout
                iconPath: QuestionIcons.volumeUp
                cards: [{ kind: "tts" }, { kind: "ttsSpeed" }]
            },
            MenuButton {
                objectName: "fontMenu"
                visible: !screen.officialLayout
                iconPath: QuestionIcons.formatSize
                cards: [{ kind: "font" }, { kind: "animation" }]
            },
            MenuButton {
                objectName: "layoutMenu"
                visible: controller.modeIndex === 2
                iconPath: QuestionIcons.bento
                cards: [{ kind: "layout", option: 0 }, { kind: "layout", option: 1 }]
            }
        ]

        Column {
            anchors.centerIn: parent
            visible: !controller.exam
            spacing: 4
            DynamicWhitelabelAppBar { anchors.horizontalCenter: parent.horizontalCenter }
            DotIndicator {
                objectName: "dotIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                count: controller.pageCount
                offset: controller.currentPage
                states: controller.pageStates
            }
        }
        Label {
            objectName: "remainingTime"
            anchors.centerIn: parent
            visible: controller.modeIndex === 2
            text: controller.remainingTime
            color: Theme.colors.primary
            font: Theme.appBarTitle.font
        }
    }

    Loadable {
        anchors.fill: parent
        loading: controller.leaving

        Item {
            width: screen.width
            height: screen.availableHeight

            ErrorCard {
                anchors.centerIn: parent
                visible: controller.languageMissing || controller.preparationError.length > 0
                message: controller.languageMissing ? "language is null" : controller.preparationError
            }

            EmptyView {
                objectName: "noQuestions"
                anchors.centerIn: parent
                visible: controller.empty
                iconPath: QuestionIcons.quiz
                text: qsTr("Kein Inhalt")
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
                enabled: !controller.creatingSession
                property bool pagingLocked: false
                property Item current: null

                property Item aheadView: null

                property bool ready: false

                function rebuild() {
                    if (!ready)
                        return
                    if (current)
                        current.destroy()
                    if (aheadView)
                        aheadView.destroy()
                    current = null
                    aheadView = null
                    if (controller.languageMissing || controller.pageCount === 0)
                        return
                    if (controller.exam && controller.currentPage + 2 < controller.pageCount)
                        aheadView = aheadComponent.createObject(ahead, { index: controller.currentPage + 2 })
                    current = pageComponent.createObject(pages, { index: controller.currentPage })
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
                        screen: controller
                        inert: true
                        fontScale: screen.fontScale
                        officialLayout: screen.officialLayout
                        appBarHeight: screen.showsAppBar ? appBar.height : 0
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
                            duration: !controller.exam && QuestionPreferences.animations ? 300 : 0
                        }
                        width: pages.width
                        height: pages.height
                        screen: controller
                        fontScale: screen.fontScale
                        symbols: screen.symbols
                        readingAloud: screen.readingAloud
                        officialLayout: screen.officialLayout
                        appBarHeight: screen.showsAppBar ? appBar.height : 0
                        onPanelDragStarted: pages.pagingLocked = true
                        onPanelDragEnded: pages.pagingLocked = false
                    }
                }

                DragHandler {
                    objectName: "swipe"
                    target: null
                    enabled: !controller.exam && !pages.pagingLocked
                    xAxis.enabled: true
                    yAxis.enabled: false
                    onActiveChanged: {
                        if (active || Math.abs(translation.x) < pages.width / 4)
                            return
                        controller.swipeTo(controller.currentPage + (translation.x < 0 ? 1 : -1))
                    }
                }
            }
        }
    }
}
