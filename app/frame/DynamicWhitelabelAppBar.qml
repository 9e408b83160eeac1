import QtQuick
import Nuvra.Theme
import Nuvra.Frame
import Nuvra.WidgetSupport

// The title picture of the app bars: the logo of the learner's driving school when it has a
// white label and the learner uses it (through the picture cache), otherwise the edition's
// banner or the product logo.
Item {
    id: root
    implicitWidth: picture.implicitWidth
    implicitHeight: 16

    readonly property bool showsSchoolLogo: Edition.hasLearnerSchoolLogo && ThemeChoices.useWhitelabel

    Image {
        id: picture
        objectName: "whitelabelPicture"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: 16
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 32
        source: root.showsSchoolLogo ? NetworkImages.source(String(Edition.learnerSchoolLogo)) : Edition.bannerSource
        opacity: root.showsSchoolLogo && status !== Image.Ready ? 0 : 1

        Behavior on opacity {
            enabled: root.showsSchoolLogo
            NumberAnimation { duration: 400 }
        }
    }
}
