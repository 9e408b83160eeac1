import QtQuick
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.Frame
import Nuvra.Settings
import Nuvra.SettingDialog

// The settings list: the learner's avatar and name, the rows of the account's settings and
// services (which ones, the controller decides), and the version footer.
Item {
    id: list
    objectName: "settingsOptionsList"

    property color cardColor: Theme.cardColor
    property color dividerColor: Theme.scaffoldBackgroundColor
    readonly property alias controller: controller
    readonly property color signOutRed: Theme.colors.error

    implicitHeight: controller.error.length > 0 ? 400 : content.implicitHeight

    function open(key: string) {
        switch (key) {
        case "header": Navigation.push(list, "ProfileScreen", {}); break
        case "drivingSchool": Navigation.push(list, "DrivingSchoolInfoScreen", { isDeveloperCard: false }); break
        case "practiceArea": PracticeAreaSheets.showPracticeAreaDetails(practiceAreas.area(0)); break
        case "practiceAreas": Navigation.push(list, "PracticeAreas", {}); break
        case "voting": Navigation.push(list, "VotingScreen", {}); break
        case "language": Navigation.push(list, "LanguageSettingsTab", {}); break
        case "notifications": Navigation.push(list, "NotificationSettingsTab", {}); break
        case "catalog": Navigation.push(list, "CatalogSettingsTab", {}); break
        case "design": Navigation.push(list, "ThemeSettingsTab", {}); break
        case "feedback": FeedbackDialogs.openFeedback(); break
        case "contact": controller.contact(); break
        case "help": Navigation.push(list, "HelpScreen", { viewType: "signedIn" }); break
        case "privacy": controller.openPrivacy(); break
        case "debug": Navigation.push(list, "DebugScreen", {}); break
        case "logout":
            Dialogs.confirmDialog(qsTr("Möchtest du dich wirklich abmelden?"), () => controller.logout(), null)
            break
        }
    }

    // The learner's only area, for the entry that shows it at once.
    PracticeAreasController {
        id: practiceAreas
    }

    SettingsOptionsController {
        id: controller
        onSnackbarRequested: text => SnackBars.showNuvraSnackbar(text)
        onFailed: failure => DialogExtension.handle(failure)
    }

    Loader {
        anchors.fill: parent
        active: controller.error.length > 0
        sourceComponent: ErrorScreen { message: controller.error }
    }

    Column {
        id: content
        visible: controller.error.length === 0
        x: 8
        width: list.width - 16

        Rectangle {
            width: parent.width
            height: card.implicitHeight
            radius: 12
            color: list.cardColor
            Column {
                id: card
                width: parent.width
                Repeater {
                    model: controller.rows
                    delegate: Loader {
                        id: slot
                        required property string key
                        required property string label
                        required property string icon
                        required property bool onCard
                        width: card.width
                        active: onCard
                        visible: onCard
                        sourceComponent: key === "header" ? header : key === "ownQrCode" ? ownQrCode : cardRow
                        onLoaded: {
                            item.rowKey = slot.key
                            item.rowLabel = Qt.binding(() => slot.key === "drivingSchool" ? controller.schoolName : Intl.tr(slot.label))
                            item.rowIcon = slot.icon
                        }
                    }
                }
            }
        }

        Repeater {
            model: controller.rows
            delegate: SettingsRow {
                required property var model
                objectName: "settingsRow_" + model.key
                visible: !model.onCard
                height: model.onCard ? 0 : 56
                text: Intl.tr(model.label)
                iconName: model.icon
                tint: model.key === "logout" ? list.signOutRed : Theme.colors.onSurface
                onClicked: list.open(model.key)
            }
        }

        Label {
            objectName: "settingsFooter"
            width: parent.width
            padding: 16
            text: controller.footer
            color: Theme.colors.onSurfaceVariant
            opacity: 0.5
            font: Theme.text.bodySmall.font
        }
    }

    Component {
        id: header
        ItemDelegate {
            property string rowKey
            property string rowLabel
            property string rowIcon
            objectName: "settingsRow_header"
            height: 80
            onClicked: list.open("header")
            contentItem: Row {
                spacing: 16
                AvatarCircle {
                    anchors.verticalCenter: parent.verticalCenter
                    scale_: 1.5
                    name: controller.name
                    pictureUrl: controller.picture.toString()
                }
                Label {
                    objectName: "settingsHeaderName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: list.width - 140
                    text: controller.name
                    font.pixelSize: 24
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                color: list.dividerColor
            }
        }
    }

    Component {
        id: ownQrCode
        QrCodeExpandableTile {
            property string rowKey
            property string rowLabel
            property string rowIcon
            dividerColor: list.dividerColor
        }
    }

    Component {
        id: cardRow
        SettingsRow {
            property string rowKey
            property string rowLabel
            property string rowIcon
            objectName: "settingsRow_" + rowKey
            text: rowLabel
            iconName: rowIcon
            onClicked: list.open(rowKey)
        }
    }
}
