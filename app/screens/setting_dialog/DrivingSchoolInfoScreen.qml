import QtQuick
import QtQuick.Controls
import Nuvra.Frame
import Nuvra.Intl
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.SettingDialog

// How to reach the learner's driving school, or (isDeveloperCard) the app's maker: logo, opening
// hours, contact rows, the social profiles and the location. Each section shows only with its
// values.
Page {
    id: page
    objectName: "drivingSchoolInfoScreen"

    property bool isDeveloperCard: false
    readonly property alias controller: controller
    readonly property string brandFamily: brandFont.status === FontLoader.Ready ? brandFont.name : "FontAwesome"
    // Font Awesome 4.7's code points.
    readonly property var glyphs: ({
        "phone": "\uf095", "messaging": "\uf232", "mail": "\uf0e0", "website": "\uf0ac",
        "facebook": "\uf230", "instagram": "\uf16d", "youtube": "\uf16a"
    })

    DrivingSchoolInfoController {
        id: controller
        isDeveloperCard: page.isDeveloperCard
        onSnackbarRequested: text => SnackBars.showNuvraSnackbar(text)
    }

    FontLoader {
        id: brandFont
        source: controller.brandFont
    }

    header: SimpleAppBar {
        objectName: "drivingSchoolInfoAppBar"
        title: controller.title
        titleColor: controller.accent
        titleAction: () => controller.open("website")
    }
    background: Rectangle { color: Theme.scaffoldBackgroundColor }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            y: 16
            width: Math.min(page.width - 32, Edition.optimalMaxScreenWidth)
            x: (page.width - width) / 2
            spacing: 8

            SimpleNetworkImage {
                objectName: "contactLogo"
                visible: controller.logo.length > 0 && !failed
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 320)
                height: visible ? 140 : 0
                address: controller.logo
                // Our own logo is an asset, read as it is.
                sourceFactory: controller.logoIsAsset ? (text => text) : null
                TapHandler { onTapped: controller.open("website") }
            }

            Column {
                objectName: "contactOpeningHours"
                visible: controller.developerCard
                width: parent.width
                spacing: 4
                Row {
                    Label { text: qsTr("Öffnungszeiten - "); font: Theme.text.titleMedium.font }
                    Label {
                        objectName: "contactOpenNow"
                        text: controller.isOpen ? qsTr("geöffnet") : qsTr("geschlossen")
                        color: controller.isOpen ? "#2E7D32" : "#C62828"
                        font: Theme.text.titleMedium.font
                    }
                }
                Repeater {
                    model: controller.openingHours
                    delegate: Item {
                        id: hoursRow
                        required property string label
                        required property string value
                        width: column.width
                        height: 28
                        Label { anchors.verticalCenter: parent.verticalCenter; text: Intl.tr(hoursRow.label) }
                        Label {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            // times read the same in every language; only "geschlossen" is a text
                            text: hoursRow.value === "geschlossen" ? qsTr("geschlossen") : hoursRow.value
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.colors.outlineVariant }
            }

            Repeater {
                model: controller.contactRows
                delegate: ContactRow {
                    id: contactRow
                    required property string key
                    required property string label
                    required property string value
                    objectName: "contactRow_" + contactRow.key
                    width: column.width
                    title: Intl.tr(contactRow.label)
                    subtitle: contactRow.value
                    glyph: page.glyphs[contactRow.key] ?? ""
                    glyphFamily: page.brandFamily
                    tint: controller.accent
                    onClicked: controller.open(contactRow.key)
                }
            }

            Label {
                objectName: "contactSocialHeading"
                visible: controller.hasSocialRows
                topPadding: 16
                text: qsTr("Folge uns")
                font: Theme.text.titleMedium.font
            }
            Repeater {
                model: controller.socialRows
                delegate: ContactRow {
                    id: socialRow
                    required property string key
                    required property string label
                    required property string value
                    objectName: "contactRow_" + socialRow.key
                    width: column.width
                    title: socialRow.label
                    subtitle: socialRow.value
                    glyph: page.glyphs[socialRow.key] ?? ""
                    glyphFamily: page.brandFamily
                    picture: socialRow.key === "snapchat" ? controller.snapchatIcon : ""
                    tint: controller.accent
                    onClicked: controller.open(socialRow.key)
                }
            }

            Column {
                objectName: "contactLocation"
                visible: controller.hasPosition
                width: parent.width
                spacing: 8
                Label {
                    topPadding: 16
                    text: qsTr("Unser Standort")
                    font: Theme.text.titleMedium.font
                }
                ClickableDynamicMap {
                    width: parent.width
                    height: 400
                    latitude: controller.latitude
                    longitude: controller.longitude
                    link: controller.mapLink
                }
                Label {
                    objectName: "contactAddress"
                    visible: controller.addressLines.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: controller.addressLines.join("\n")
                    TapHandler { onTapped: controller.open("map") }
                }
            }
        }
    }
}
