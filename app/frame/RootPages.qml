import QtQuick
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
import Nuvra.Widgets

// The root view's pages beyond the start screen, with the failure reports of their screens. The
// root view loads them once its first frame is drawn (NuvraApp): the first frame needs none.
Item {
    readonly property var pages: ({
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
        "ExamGreetingScreen": examGreetingScreen,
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
        "DebugScreen": debugScreen,
        "VideoScreen": videoScreen
    })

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

    Component {
        id: examSetupScreen
        ExamSetupScreen {}
    }

    Component {
        id: examHomeScreen
        ExamHomeScreen {}
    }

    Component {
        id: examGreetingScreen
        ExamGreetingScreen {}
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
        id: videoScreen
        VideoScreen {}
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
