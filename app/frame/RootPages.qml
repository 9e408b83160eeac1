import QtQuick
import Nuvra.Auth
import Nuvra.Developer
import Nuvra.DrivingSchoolTab
import Nuvra.Exam
import Nuvra.Frame
import Nuvra.GoalTab
import Nuvra.Question
import Nuvra.QuestionOverview
import Nuvra.Homepage
import Nuvra.LearningTab
import Nuvra.LogbookExport
import Nuvra.LogbookTab
import Nuvra.L17Settings
import Nuvra.LegacyLessons
import Nuvra.Settings
import Nuvra.SettingDialog
import Nuvra.TrackScreens
import Nuvra.Teacher
import Nuvra.Widgets
import Nuvra.WidgetSupport
import Nuvra.Theme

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
        "LicenseConfirmScreen": licenseConfirmScreen,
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
        "ExamLockDownRefusedScreen": examLockDownRefusedScreen,
        "ExamHomeScreen": examHomeScreen,
        "ExamGreetingScreen": examGreetingScreen,
        "ExamSettingsScreen": examSettingsScreen,
        "HelpScreen": helpScreen,
        "HelpArticleDetailScreen": helpArticleDetailScreen,
        "ExamModelScreen": examModelScreen,
        "FeedbackScreen": feedbackScreen,
        "DrivingSchoolInfoScreen": drivingSchoolInfoScreen,
        "DrivingSchoolTab": drivingSchoolTab,
        "AppointmentDetailScreen": appointmentDetailScreen,
        "StudentCurriculumScreen": studentCurriculumScreen,
        "PracticeAreas": practiceAreas,
        "QuestionOverviewScreen": questionOverviewScreen,
        "SavedQuestionOverviewScreen": savedQuestionOverviewScreen,
        "LearningResourceScreen": learningResourceScreen,
        "MarkdownSectionScreen": markdownSectionScreen,
        "DebugScreen": debugScreen,
        "FinishedListScreen": finishedListScreen,
        "LogbookTab": logbookTab,
        "VideoScreen": videoScreen,
        "EmployeeAppointmentsTab": employeeAppointmentsTab,
        "TeacherAppointmentSearch": teacherAppointmentSearch,
        "TeacherAppointmentView": teacherAppointmentView,
        "TeacherStudentAppointmentView": teacherStudentAppointmentView,
        "StudentView": studentView,
        "LegacyCourseLessonScreen": legacyCourseLessonScreen,
        "LegacyDrivingLessonScreen": legacyDrivingLessonScreen,
        "CourseLessonAttendanceScanner": courseLessonAttendanceScanner,
        "PhotoGallery": photoGallery,
        "LogbookEntryScreen": logbookEntryScreen,
        "L17SettingsTab": l17SettingsTab,
        "CarCompanionOverviewScreen": carCompanionOverviewScreen
    })

    // The question pages' failures that outlive their page.
    Connections {
        target: QuestionFailures
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    // The logbook's document is asked for and saved after its dialog has closed.
    Connections {
        target: LogbookExports
        function onFailed(failure) { DialogExtension.handle(failure) }
        function onSnackbarRequested(text) { SnackBars.showNuvraSnackbar(text) }
    }

    // A drive is deleted after its editor has closed.
    Connections {
        target: LogbookWriteFailures
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    // Feedback is sent after its dialog or page has closed.
    Connections {
        target: FeedbackSubmissions
        function onFailed(failure) { DialogExtension.handle(failure) }
    }

    // Work that outlived its page, and choices that could not be stored.
    Connections {
        target: Widgets
        function onLateFailure(failure) { DialogExtension.handle(failure) }
    }
    Connections {
        target: ThemeChoices
        function onStoreFailed(message) { DialogExtension.handle({ type: "other", text: message }) }
    }
    Connections {
        target: QuestionPreferences
        function onStoreFailed(message) { DialogExtension.handle({ type: "other", text: message }) }
    }

    Component {
        id: examSetupScreen
        ExamSetupScreen {}
    }

    Component {
        id: examLockDownRefusedScreen
        ExamLockDownRefusedScreen {}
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
        id: drivingSchoolTab
        DrivingSchoolTab {}
    }

    Component {
        id: appointmentDetailScreen
        AppointmentDetailScreen {}
    }

    Component {
        id: studentCurriculumScreen
        StudentCurriculumScreen {}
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
        id: finishedListScreen
        FinishedListScreen {}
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
        id: licenseConfirmScreen
        LicenseConfirmScreen {}
    }

    Component {
        id: licenseSignInScreen
        LicenseSignInScreen {}
    }

    Component {
        id: loginScreen
        LoginScreen {}
    }

    Component {
        id: logbookTab
        LogbookTab {}
    }

    Component {
        id: employeeAppointmentsTab
        EmployeeAppointmentsTab {}
    }

    Component {
        id: teacherAppointmentSearch
        TeacherAppointmentSearch {}
    }

    Component {
        id: teacherAppointmentView
        TeacherAppointmentView {}
    }

    Component {
        id: teacherStudentAppointmentView
        TeacherStudentAppointmentView {}
    }

    Component {
        id: studentView
        StudentView {}
    }

    // The lesson pages the employee calendars open, and what they open.
    Component {
        id: legacyCourseLessonScreen
        LegacyCourseLessonScreen {}
    }

    Component {
        id: legacyDrivingLessonScreen
        LegacyDrivingLessonScreen {}
    }

    Component {
        id: courseLessonAttendanceScanner
        CourseLessonAttendanceScanner {}
    }

    Component {
        id: photoGallery
        PhotoGallery {}
    }

    Component {
        id: logbookEntryScreen
        LogbookEntryScreen {}
    }

    Component {
        id: l17SettingsTab
        L17SettingsTab {}
    }

    Component {
        id: carCompanionOverviewScreen
        CarCompanionOverviewScreen {}
    }
}
