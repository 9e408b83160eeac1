import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Frame
import Nuvra.Widgets

// The goal page while the learner has no exam models: the banner dialog's content laid out in
// place, with the way to the driving school and a new start of the app.
Page {
    id: page

    header: SimpleAppBar {
        DynamicWhitelabelAppBar {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(Edition.optimalMaxScreenWidth, page.width) - 32
            spacing: 0

            BannerContent {
                objectName: "noModulesBanner"
                Layout.fillWidth: true
                title: qsTr("Keine Module")
                text: qsTr("Deine Lernmodule sind momentan noch nicht freigeschaltet. Kontaktiere bitte deine Fahrschule, damit wir sie dir rasch aktivieren können.")
                image: "assets/banner/banner_28_update_required.webp"
                primaryButton: BannerDialogButton {
                    text: qsTr("Kontakt zur Fahrschule")
                    // false: the learner's own driving school
                    action: () => Navigation.push(page, "DrivingSchoolInfoScreen", { isDeveloperCard: false })
                }
                secondaryButton: BannerDialogButton {
                    text: qsTr("App neuladen")
                    action: () => AppNavigator.replaceRouteNamed("NavigationRoute.fetcher")
                }
                onPressed: description => description.action()
            }
        }
    }
}
