import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Nuvra.Api
import Nuvra.Auth
import Nuvra.Developer
import Nuvra.Exam
import Nuvra.Frame
import Nuvra.GoalTab
import Nuvra.Question
import Nuvra.QuestionOverview
import Nuvra.Homepage
import Nuvra.LearningTab
import Nuvra.Settings
import Nuvra.SettingDialog
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.WidgetSupport

// The root view: the root navigator with the named routes, and over every page the layers that
// belong to the whole window. A control, so that every control and dialog below inherits the
// chosen font.
Control {
    id: root
    objectName: "nuvraApp"
    anchors.fill: parent
    padding: 0
    font: Theme.text.bodyMedium.font

    readonly property alias navigator: navigatorView
    // The route the window opens with: the start decision.
    property alias initialRoute: navigatorView.initialRoute

    property bool publicLearning: Widgets.publicLearning
    readonly property string themeMode: RootThemes.themeMode

    // Pages that are built; every other route shows its placeholder.
    readonly property var pages: ({
        "DataFetcherScreen": dataFetcherScreen,
        "DifferentLanguageScreen": differentLanguageScreen,
        "ErrorRoutePage": errorRoutePage,
        "ExamModelsSelection": examModelsSelection,
        "GoalSettingsTab": goalSettingsTab,
        "GoalTab": goalTab,
        "HomePageScreen": homePage,
        "LicenseSignInScreen": licenseSignInScreen,
        "LoginScreen": loginScreen,
        "QuestionResultScreen": questionResultScreen,
        "QuestionScreen": questionScreen,
        "DesktopFullscreenImageView": desktopFullscreenImageView,
        "SplashScreen": splashScreen,
        "UpdateAppScreen": updateAppScreen,
        "ProfileAvatarScreen": profileAvatarScreen,
        "ProfileScreen": profileScreen,
        "MyQrCodeTab": myQrCodeTab,
        "ThemeSettingsTab": themeSettingsTab,
        "LanguageSettingsTab": languageSettingsTab,
        "NotificationSettingsTab": notificationSettingsTab,
        "CatalogSettingsTab": catalogSettingsTab,
        "VotingScreen": votingScreen,
        "ExamSetupScreen": examSetupScreen,
        "ExamHomeScreen": examHomeScreen,
        "ExamSettingsScreen": examSettingsScreen,
        "HelpScreen": helpScreen,
        "HelpArticleDetailScreen": helpArticleDetailScreen,
        "ExamModelScreen": examModelScreen,
        "FeedbackScreen": feedbackScreen,
        "DrivingSchoolInfoScreen": drivingSchoolInfoScreen,
        "PracticeAreas": practiceAreas,
        "QuestionOverviewScreen": questionOverviewScreen,
        "SavedQuestionOverviewScreen": savedQuestionOverviewScreen,
        "LearningResourceScreen": learningResourceScreen,
        "MarkdownSectionScreen": markdownSectionScreen,
        "DebugScreen": debugScreen
    })

    function playConfetti() {
        Confetti.playConfetti()
    }

    // Qt Quick Controls take their colours from the theme that RootThemes applies.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.scaffoldBackgroundColor
    Material.foreground: Theme.colors.onSurface

    onWidthChanged: ResponsiveSize.update(width, height)
    onHeightChanged: ResponsiveSize.update(width, height)
    Component.onCompleted: {
        ResponsiveSize.update(width, height)
        DialogHost.root = root
        DialogHost.navigator = AppNavigator
        RootView.runStartEffects()
    }
    Component.onDestruction: {
        if (DialogHost.root === root) {
            DialogHost.root = null
            DialogHost.navigator = null
        }
    }

    // Nothing is laid out while the window has no area.
    PublicLearningWrapper {
        id: page
        objectName: "publicLearningWrapper"
        anchors.fill: parent
        visible: root.width > 0 && root.height > 0
        active: root.publicLearning

        RootNavigatorView {
            id: navigatorView
            anchors.fill: parent
            pages: root.pages
        }

        ConfettiEmitter {
            objectName: "confettiLeft"
            anchors.fill: parent
            controller: Confetti.left
            blastDirection: -3.14159 / 2.6
            originX: 0
            originY: height
        }

        ConfettiEmitter {
            objectName: "confettiRight"
            anchors.fill: parent
            controller: Confetti.right
            blastDirection: -3.14159 * 0.625
            originX: width
            originY: height
        }

        // A tap anywhere also takes the keyboard focus from the focused field; the tap itself
        // still reaches the page.
        UnfocusOnTap {
            focusTarget: root
        }
    }

    // A failed action of the shared store goes where every failure goes.
    Connections {
        target: ApiProvider
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    // The question pages' failures that outlive their page.
    Connections {
        target: QuestionFailures
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    // Feedback is sent after its dialog or page has closed.
    Connections {
        target: FeedbackSubmissions
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    // The start decision's dialogs, over whatever page is on top.
    StartDialogHost {}

    // The station's password prompts.
    PasswordPromptHost {}
    SaveFileDialogHost {}

    Component {
        id: dataFetcherScreen
        DataFetcherScreen {}
    }

    Component {
        id: examSetupScreen
        ExamSetupScreen {}
    }

    Component {
        id: examHomeScreen
        ExamHomeScreen {}
    }

    Component {
        id: examSettingsScreen
        ExamSettingsScreen {}
    }

    Component {
        id: errorRoutePage
        ErrorRoutePage {}
    }
    Component {
        id: examModelsSelection
        ExamModelsSelection {}
    }
    Component {
        id: questionResultScreen
        QuestionResultScreen {}
    }
    Component {
        id: questionScreen
        QuestionScreen {}
    }
    Component {
        id: desktopFullscreenImageView
        DesktopFullscreenImageView {}
    }

    Component {
        id: goalTab
        GoalTab {}
    }

    Component {
        id: examModelScreen
        ExamModelScreen {}
    }

    Component {
        id: questionOverviewScreen
        QuestionOverviewScreen {}
    }

    Component {
        id: savedQuestionOverviewScreen
        SavedQuestionOverviewScreen {}
    }

    Component {
        id: learningResourceScreen
        LearningResourceScreen {}
    }

    Component {
        id: markdownSectionScreen
        MarkdownSectionScreen {}
    }

    Component {
        id: goalSettingsTab
        GoalSettingsTab {}
    }

    Component {
        id: homePage
        HomePageScreen {}
    }

    Component {
        id: splashScreen
        SplashScreen {}
    }

    Component {
        id: updateAppScreen
        UpdateAppScreen {}
    }

    Component {
        id: profileAvatarScreen
        ProfileAvatarScreen {}
    }
    Component {
        id: profileScreen
        ProfileScreen {}
    }
    Component {
        id: myQrCodeTab
        MyQrCodeTab {}
    }
    Component {
        id: themeSettingsTab
        ThemeSettingsTab {}
    }
    Component {
        id: languageSettingsTab
        LanguageSettingsTab {}
    }
    Component {
        id: notificationSettingsTab
        NotificationSettingsTab {}
    }
    Component {
        id: catalogSettingsTab
        CatalogSettingsTab {}
    }
    Component {
        id: votingScreen
        VotingScreen {}
    }

    Component {
        id: feedbackScreen
        FeedbackScreen {}
    }

    Component {
        id: drivingSchoolInfoScreen
        DrivingSchoolInfoScreen {}
    }

    Component {
        id: practiceAreas
        PracticeAreas {}
    }

    Component {
        id: debugScreen
        DebugScreen {}
    }

    Component {
        id: helpScreen
        HelpScreen {}
    }

    Component {
        id: helpArticleDetailScreen
        HelpArticleDetailScreen {}
    }

    Component {
        id: differentLanguageScreen
        DifferentLanguageScreen {}
    }

    Component {
        id: licenseSignInScreen
        LicenseSignInScreen {}
    }

    Component {
        id: loginScreen
        LoginScreen {}
    }
}
