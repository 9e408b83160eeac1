import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Animations
import Nuvra.Question
import Nuvra.Theme
import Nuvra.WidgetSupport
import Nuvra.Widgets
import Nuvra.Questions

// One page of the question screen: the question, its picture, the answers and the action
// button, arranged for the window (official, panel, compact or wide).
FocusScope {
    id: view

    required property QuestionScreenController screen
    required property int index
    property bool inert: false
    property real fontScale: 1
    property bool symbols: false
    property bool readingAloud: false
    property bool officialLayout: false
    property real appBarHeight: 0
    readonly property alias controller: controller
    readonly property int layout: QuestionLayouts.choose(officialLayout, width, height + appBarHeight)
    // The question block then stands in the picture column.
    readonly property bool compactLandscape: QuestionLayouts.compactLandscape(width, height + appBarHeight)
    readonly property color successColor: Theme.dark ? "#FF30D158" : "#FF34C759"
    readonly property color failureColor: Theme.dark ? "#FFFF453A" : "#FFFF3B30"
    readonly property color buttonColor: controller.buttonTone === 1 ? successColor
                                       : controller.buttonTone === 2 ? failureColor : Theme.colors.primary
    readonly property string buttonText: controller.buttonLabel === 0 ? qsTr("Überspringen")
                                       : controller.buttonLabel === 1 ? qsTr("Nächste Frage") : qsTr("Überprüfen")

    signal panelDragStarted()
    signal panelDragEnded()

    QuestionViewController {
        id: controller
        screen: view.screen
        index: view.index
        inert: view.inert
    }

    ReadingAloudController {
        id: reader
        texts: controller.ttsTexts
        rate: QuestionPreferences.readingSpeed
    }

    component TtsButton: PlayAudioIconButton {
        property string text
        visible: view.readingAloud
        playing: reader.playingText === text && text.length > 0
        duration: reader.playingDuration
        onPlay: reader.playTts(text)
        onStop: reader.stop()
    }

    focus: !inert
    Keys.onPressed: event => {
        if (controller.handleKey(event.key, event.modifiers))
            event.accepted = true
    }
    Component.onCompleted: if (!inert && !screen.creatingSession) forceActiveFocus()
    // The pages take no input while the session is announced: the keys come back with it.
    Connections {
        target: view.screen
        function onCreatingSessionChanged() {
            if (!view.inert && !view.screen.creatingSession)
                view.forceActiveFocus()
        }
    }

    ErrorCard {
        anchors.centerIn: parent
        visible: controller.languageMissing
        message: "language is null"
    }

    EmptyView {
        anchors.centerIn: parent
        visible: controller.contentMissing
        iconPath: QuestionIcons.quiz
        text: qsTr("Konnte keine passenden Inhalte zur aktuellen Sprache laden.")
    }

    Loader {
        objectName: "questionLayout"
        anchors.fill: parent
        active: !controller.languageMissing && !controller.contentMissing
        sourceComponent: view.layout === 0 ? officialArrangement : view.layout === 1 ? panelArrangement
                                                                                     : sideBySide
    }

    // The next question's picture, decoded before the learner gets there.
    Image {
        visible: false
        asynchronous: true
        source: controller.nextImageUrl.length > 0 ? NetworkImages.source(controller.nextImageUrl) : ""
    }

    component NavigationButton: ToolButton {
        id: navigationButton
        property bool forward: false
        property int pages: 0
        property bool shown: true
        flat: true
        focusPolicy: Qt.NoFocus
        contentItem: Row {
            spacing: 2
            Label {
                visible: navigationButton.forward && navigationButton.shown
                anchors.verticalCenter: parent.verticalCenter
                text: navigationButton.pages
                color: "#FFBDBDBD"
            }
            PathIcon {
                visible: navigationButton.shown
                size: 24
                color: "#FFBDBDBD"
                path: navigationButton.forward ? QuestionIcons.arrowRight : QuestionIcons.arrowLeft
            }
            Label {
                visible: !navigationButton.forward && navigationButton.shown
                anchors.verticalCenter: parent.verticalCenter
                text: navigationButton.pages
                color: "#FFBDBDBD"
            }
        }
    }

    component PreviousButton: NavigationButton {
        objectName: "previousButton"
        enabled: controller.hasPrevious
        shown: view.index > 0
        pages: view.index
        onClicked: controller.goToPreviousQuestion()
    }

    component NextButton: NavigationButton {
        objectName: "nextButton"
        forward: true
        enabled: controller.hasNext
        shown: view.index + 1 < controller.count
        pages: controller.count - view.index - 1
        onClicked: controller.goToNextQuestion()
    }

    component QuestionBlock: ColumnLayout {
        id: questionBlock
        property real textScale: view.fontScale
        spacing: 0
        RowLayout {
            visible: view.width > 1000
            Layout.fillWidth: true
            PreviousButton {}
            Item { Layout.fillWidth: true }
            NextButton {}
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                AutoSizeText {
                    objectName: "questionText"
                    Layout.fillWidth: true
                    text: controller.questionText
                    maximumLineCount: 6
                    font.family: Theme.text.titleMedium.font.family
                    font.weight: Theme.text.titleMedium.font.weight
                    pixelSize: Theme.text.titleMedium.font.pixelSize * questionBlock.textScale
                    minimumPixelSize: 12
                }
                Label {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    opacity: 0.8
                    text: controller.secondaryQuestionText
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    font.pixelSize: Theme.text.titleMedium.font.pixelSize * questionBlock.textScale
                }
                Label {
                    objectName: "questionLabel"
                    visible: view.screen.modeIndex !== QuestionScreenController.NuvraExam
                    Layout.topMargin: 4
                    text: controller.questionLabel
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: Theme.text.titleSmall.font.pixelSize * questionBlock.textScale
                }
            }
            HintIconButton {
                objectName: "hintButton"
                visible: controller.showHintButton
                focusPolicy: Qt.NoFocus
                hint: controller.hint
            }
            TtsButton {
                objectName: "readQuestion"
                text: controller.questionText
            }
        }
    }

    component AnswerBlock: Column {
        id: answerBlock
        property real textScale: view.fontScale
        spacing: 0
        Repeater {
            model: controller.answers
            delegate: Row {
                id: answerRow
                required property string text
                required property string secondaryText
                required property bool selected
                required property bool correct
                required property int position
                width: parent.width
                spacing: 0
                QuestionAnswerBox {
                    objectName: "answerBox" + answerRow.position
                    width: answerRow.width - (view.readingAloud ? 40 : 0)
                    text: answerRow.text
                    secondaryText: answerRow.secondaryText
                    selected: answerRow.selected
                    correct: answerRow.correct
                    revealed: !view.screen.exam && controller.revealed
                    symbols: view.symbols
                    fontScale: answerBlock.textScale
                    minHeight: view.readingAloud ? 40 : 36
                    watchesPointer: true
                    onPressed: controller.clickedAnswer(answerRow.position)
                }
                TtsButton {
                    objectName: "readAnswer" + answerRow.position
                    text: answerRow.text
                }
            }
        }
    }

    component ActionBlock: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            PreviousButton { visible: view.compactLandscape }
            SimpleButton {
                objectName: "revealButton"
                Layout.fillWidth: true
                implicitWidth: 200
                color: view.buttonColor
                labelColor: Theme.textOn(view.buttonColor)
                text: (view.symbols && controller.revealed ? (controller.isCorrect ? "✓  " : "✕  ") : "")
                      + view.buttonText
                pressAction: () => controller.revealClicked()
                // Reachable with Tab; the page's own keys still reach the page through it.
                focusPolicy: Qt.TabFocus
            }
            NextButton { visible: view.compactLandscape }
        }
        Item { implicitHeight: 32 }
        // Takes its space before the reveal; then shows, gliding in when animations are on.
        Loader {
            objectName: "explanationSlot"
            visible: controller.showExplanation
            Layout.fillWidth: true
            sourceComponent: !controller.revealed ? hiddenExplanation
                           : QuestionPreferences.animations ? movingExplanation : shownExplanation
        }
        Item { implicitHeight: 16 }
    }

    component Explanation: Rectangle {
        objectName: "explanation"
        implicitHeight: explanationColumn.implicitHeight + 16
        radius: 12
        color: "#FFE3F2FD"
        border.color: "#FF64B5F6"
        ColumnLayout {
            id: explanationColumn
            x: 8
            y: 8
            width: parent.width - 16
            Label { text: qsTr("Erklärung"); color: "#FF0D47A1"; font.weight: Font.DemiBold }
            Label {
                Layout.fillWidth: true
                text: controller.hint
                wrapMode: Text.Wrap
                color: "#FF0D47A1"
                lineHeight: 1.2
            }
        }
    }
    Component {
        id: hiddenExplanation
        Explanation { opacity: 0 }
    }
    Component {
        id: shownExplanation
        Explanation {}
    }
    Component {
        id: movingExplanation
        FadeMoveIn {
            objectName: "explanationFadeIn"
            duration: 200
            offset: 30
            Explanation { width: parent.width }
        }
    }

    component ContentColumn: ColumnLayout {
        id: contentColumn
        property real textScale: view.fontScale
        spacing: 0
        // Built in one place only, so the page has one question text and one reading button.
        Loader {
            active: !view.compactLandscape
            visible: active
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: view.readingAloud ? 5 : 20
            sourceComponent: Component { QuestionBlock { textScale: contentColumn.textScale } }
        }
        Item { visible: !view.compactLandscape; implicitHeight: 10 }
        AnswerBlock {
            textScale: contentColumn.textScale
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: view.readingAloud ? 5 : 20
        }
        Item { implicitHeight: 2 + (view.compactLandscape ? 8 : 16) }
        ActionBlock {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
        }
    }

    component PictureBox: Rectangle {
        radius: 16
        color: Theme.cardColor
        clip: true
        implicitHeight: width * 630 / 945
        SimpleNetworkImage {
            objectName: "questionPicture"
            anchors.fill: parent
            visible: controller.imageUrl.length > 0
            address: controller.imageUrl
            alternatingAddress: controller.imageAlternatingUrl
            TapHandler {
                onTapped: AppNavigator.push("DesktopFullscreenImageView",
                                            { address: controller.imageUrl,
                                              alternatingAddress: controller.imageAlternatingUrl,
                                              pictureWidth: controller.imageWidth,
                                              pictureHeight: controller.imageHeight,
                                              title: controller.questionText },
                                            "fade")
            }
        }
        NoPictureIndicator {
            anchors.centerIn: parent
            visible: controller.imageUrl.length === 0
        }
    }

    component NoPictureIndicator: Column {
        width: 164
        spacing: 16
        PathIcon { anchors.horizontalCenter: parent.horizontalCenter; path: QuestionIcons.noPhoto; size: 48; color: "#FF9E9E9E" }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Frage\u00a0hat kein\u00a0Bild")
            color: "#FF9E9E9E"
            font.pixelSize: 22
        }
    }

    // The wide and the compact arrangement: picture and content side by side, or stacked.
    Component {
        id: sideBySide
        Item {
            id: arrangement
            readonly property bool compact: view.layout === 2
            readonly property bool stacked: view.width <= 1400 && view.height + view.appBarHeight >= 800
            readonly property real gap: 16 * QuestionLayouts.gapScale(view.width)
            GridLayout {
                id: parts
                anchors.fill: parent
                // Side by side the parts hold their own margins; the compact ones start 8 from the top.
                anchors.margins: arrangement.stacked ? 16 : 0
                anchors.topMargin: arrangement.stacked ? 16 : arrangement.compact ? 8 : 0
                flow: arrangement.stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
                rows: arrangement.stacked ? 2 : 1
                columns: arrangement.stacked ? 1 : 2
                columnSpacing: arrangement.gap
                rowSpacing: arrangement.gap
                // The picture part; in compact landscape the question block stands under the picture.
                Flickable {
                    objectName: "picturePart"
                    Layout.alignment: Qt.AlignHCenter | (arrangement.compact ? Qt.AlignTop : Qt.AlignVCenter)
                    Layout.preferredWidth: arrangement.stacked
                                           ? Math.min(parts.width, (parts.height / 2) * 945 / 630)
                                           : QuestionLayouts.picturePartWidth(view.width, view.layout)
                    Layout.fillHeight: arrangement.compact
                    Layout.preferredHeight: contentHeight
                    contentHeight: pictureColumn.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    Column {
                        id: pictureColumn
                        readonly property real margin: arrangement.stacked ? 0 : 16
                        x: margin
                        width: parent.width - margin - (arrangement.compact ? 0 : margin)
                        topPadding: arrangement.compact ? 0 : margin
                        bottomPadding: arrangement.compact ? 0 : margin
                        PictureBox { width: pictureColumn.width }
                        Item { visible: view.compactLandscape; width: 1; height: 8 }
                        Loader {
                            active: view.compactLandscape
                            visible: active
                            width: pictureColumn.width
                            sourceComponent: Component { QuestionBlock {} }
                        }
                        Item { visible: view.compactLandscape; width: 1; height: 8 }
                    }
                }
                Flickable {
                    id: contentPart
                    objectName: "contentPart"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumWidth: 768
                    Layout.alignment: Qt.AlignHCenter
                    // The wide content part has 16 above; below, the action block ends with 16.
                    readonly property real topPadding: arrangement.compact || arrangement.stacked ? 0 : 16
                    contentHeight: content.implicitHeight + topPadding
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    ContentColumn {
                        id: content
                        y: contentPart.topPadding
                        width: parent.width
                        textScale: view.fontScale * QuestionLayouts.textScale(view.width)
                    }
                }
            }
        }
    }

    // The narrow upright arrangement: the picture on top, the blocks on a panel that slides up.
    Component {
        id: panelArrangement
        Item {
            id: panelArea

            QuestionPanel {
                id: panel
                objectName: "questionPanel"
                width: view.width
                height: view.height
                imageRatio: controller.imageRatio
                hasPicture: controller.imageUrl.length > 0
                contentHeight: panelContent.implicitHeight + 40
                onAnimationRequested: to => {
                    glide.to = to
                    glide.restart()
                }
                onPictureScrollChanged: pictureFlick.contentX = panel.pictureScroll
            }
            NumberAnimation {
                id: glide
                target: panel
                property: "position"
                duration: 200
                easing.type: Easing.OutCubic
            }
            Component.onCompleted: panel.attach()
            // After the first frame the content has been measured.
            Connections {
                target: panelArea.Window.window
                enabled: panel.layoutPasses === 0
                function onFrameSwapped() { panel.frameShown() }
            }

            Flickable {
                id: pictureFlick
                objectName: "panelPicture"
                width: parent.width
                height: parent.height - panel.panelHeight
                contentWidth: picture.width
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                visible: controller.imageUrl.length > 0
                // Only the learner's own scrolling is remembered, not the panel's.
                onContentXChanged: if (moving) panel.pictureScrolled(contentX)
                SimpleNetworkImage {
                    id: picture
                    height: parent.height
                    width: panel.pictureWidth
                    address: controller.imageUrl
                    alternatingAddress: controller.imageAlternatingUrl
                    TapHandler {
                        onTapped: (eventPoint) => panel.pictureTapped(eventPoint.scenePosition.x)
                    }
                }
            }
            NoPictureIndicator {
                visible: controller.imageUrl.length === 0
                x: (view.width - 164) / 2
                y: (view.height - panel.panelHeight - 164) / 2
            }

            Rectangle {
                objectName: "answerPanel"
                width: parent.width
                height: panel.panelHeight
                y: parent.height - height
                color: Theme.scaffoldBackgroundColor

                // A vertical drag anywhere on the panel moves it, then scrolls its content.
                DragHandler {
                    id: panelDrag
                    objectName: "panelDrag"
                    target: null
                    yAxis.enabled: true
                    xAxis.enabled: false
                    property real lastY: 0
                    onActiveChanged: {
                        if (active) {
                            lastY = 0
                            glide.stop()
                            view.panelDragStarted()
                        } else {
                            panel.release(centroid.velocity.y)
                            view.panelDragEnded()
                        }
                    }
                    onTranslationChanged: {
                        if (!active)
                            return
                        panelFlick.contentY = panel.dragBy(translation.y - lastY, panelFlick.contentY,
                                                           panelFlick.contentHeight - panelFlick.height)
                        lastY = translation.y
                    }
                }
                WheelHandler {
                    target: null
                    onWheel: event => {
                        const dy = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 2
                        panelFlick.contentY = panel.dragBy(dy, panelFlick.contentY,
                                                           panelFlick.contentHeight - panelFlick.height)
                    }
                }

                Flickable {
                    id: panelFlick
                    anchors.fill: parent
                    contentHeight: panelContent.implicitHeight + 40
                    clip: true
                    interactive: false
                    ColumnLayout {
                        id: panelContent
                        width: parent.width
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 40
                            PreviousButton { visible: !view.screen.exam }
                            ScrollUpSheetSlider {
                                objectName: "panelHandle"
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                            }
                            NextButton { visible: !view.screen.exam }
                        }
                        ContentColumn { Layout.fillWidth: true }
                    }
                }
            }
        }
    }

    // The official layout's picture, larger; a tap on it closes it.
    Component {
        id: officialPictureDialog
        ModalDialog {
            id: pictureDialog
            objectName: "officialPictureDialog"
            destroyOnClose: true
            padding: 0
            background: null
            contentItem: SimpleNetworkImage {
                implicitWidth: 0.9 * view.width
                implicitHeight: implicitWidth * 630 / 945
                address: controller.imageUrl
                alternatingAddress: controller.imageAlternatingUrl
                TapHandler { onTapped: pictureDialog.close() }
            }
        }
    }

    // The official exam's screen.
    Component {
        id: officialArrangement
        Rectangle {
            id: official
            color: "white"
            readonly property real s: QuestionLayouts.officialUnit(view.height + view.appBarHeight)
            readonly property real u: QuestionLayouts.officialUsableHeight(view.height + view.appBarHeight)
            readonly property bool hasPicture: controller.imageUrl.length > 0

            Rectangle {
                id: questionBox
                x: 8
                y: 8
                width: parent.width - 16
                height: 0.3 * official.u
                border.width: 0.4
                border.color: "black"
                radius: 2
                color: "white"
                RowLayout {
                    anchors.fill: parent
                    Label {
                        objectName: "officialQuestionText"
                        Layout.fillHeight: true
                        Layout.maximumWidth: (official.hasPicture ? 0.6 : 0.9) * view.width
                        Layout.fillWidth: true
                        padding: 8 * official.s
                        text: controller.questionText
                        color: "black"
                        wrapMode: Text.Wrap
                        maximumLineCount: 5
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 12
                        font.pixelSize: 30 * official.s
                    }
                    SimpleNetworkImage {
                        objectName: "officialPicture"
                        visible: official.hasPicture
                        Layout.fillHeight: true
                        Layout.preferredWidth: Math.min(0.4 * view.width, height * 945 / 630)
                        address: controller.imageUrl
                        alternatingAddress: controller.imageAlternatingUrl
                        TapHandler { onTapped: Dialogs.open(officialPictureDialog, {}) }
                    }
                }
            }

            Column {
                id: answerColumn
                anchors.top: questionBox.bottom
                anchors.topMargin: 8
                width: view.width - (80 * official.s + 16)
                height: 0.625 * official.u - (official.u <= 500 ? 9 : 0)
                Repeater {
                    model: controller.answers
                    delegate: Rectangle {
                        required property string text
                        required property bool selected
                        required property int position
                        objectName: "officialAnswer" + position
                        x: 16
                        width: answerColumn.width - 32
                        height: answerColumn.height / Math.max(1, controller.answers.rowCount()) - 6
                        y: 3
                        color: selected ? "#FFE3F2FD" : "white"
                        Row {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 16
                            Rectangle {
                                width: 50 * official.s
                                height: width
                                color: selected ? "#FFBBDEFB" : "#FFE0E0E0"
                                Label {
                                    anchors.centerIn: parent
                                    text: selected ? "X" : String(position + 1)
                                    color: "black"
                                    font.pixelSize: 24 * official.s
                                }
                            }
                            Label {
                                width: answerColumn.width - 50 * official.s - 80
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.parent.text
                                color: "black"
                                wrapMode: Text.Wrap
                                maximumLineCount: 5
                                font.pixelSize: 20 * official.s
                            }
                        }
                        TapHandler { onTapped: controller.clickedAnswer(position) }
                    }
                }
            }

            Rectangle {
                objectName: "officialNext"
                anchors.right: parent.right
                anchors.rightMargin: 15
                anchors.top: answerColumn.top
                width: 80 * official.s
                height: 200 * official.s
                color: "#FFE0E0E0"
                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -19 * official.s
                    text: ">"
                    color: "black"
                    font.pixelSize: 43 * official.s
                    transform: Scale { origin.x: 12 * official.s; origin.y: 26 * official.s; xScale: 2.3; yScale: 4.5 }
                }
                TapHandler { onTapped: controller.revealClicked() }
            }

            Item {
                id: footer
                anchors.top: answerColumn.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                OfficialExitButton {
                    objectName: "officialExit"
                    visible: view.screen.modeIndex === QuestionScreenController.OfficialExam
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    needsPassword: view.screen.exitNeedsPassword
                    onExit: view.screen.requestExit()
                }
                Rectangle {
                    x: 32
                    y: 16 * official.s
                    width: parent.width - 64
                    height: 12 * official.s
                    color: "#FFE0E0E0"
                }
                Rectangle {
                    objectName: "officialProgress"
                    x: 32
                    y: 16 * official.s
                    width: QuestionLayouts.progressWidth(view.screen.answeredCount, controller.count, view.width)
                    height: 12 * official.s
                    color: "#FF2196F3"
                }
                RowLayout {
                    y: 44 * official.s
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0.8 * parent.width
                    Repeater {
                        model: [controller.officialLearnerName, controller.officialExamModules,
                                controller.officialCatalogue]
                        Label {
                            required property string modelData
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            color: "black"
                            font.pixelSize: 16 * official.s
                        }
                    }
                }
            }
        }
    }
}
