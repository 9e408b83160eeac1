import QtQuick
import Nuvra.Auth
import QtQuick.Controls
import Nuvra.Intl
import Nuvra.Widgets
import Nuvra.WidgetSupport
import QtQuick.Layouts

// The edition's logo or banner, 300 wide, and its slogan under it where the edition has one.
ColumnLayout {
    id: banner
    objectName: "logo_text"

    property color color: "white"

    spacing: 12

    Image {
        id: picture
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 300
        sourceSize.width: 300
        fillMode: Image.PreserveAspectFit
        // Read by its suffix, an SVG without the image plugins: the first frame waits for it.
        source: NetworkImages.localSource(SignInFrame.bannerSource)
        layer.enabled: SignInFrame.bannerTinted
        layer.effect: ColorOverlayEffect { color: banner.color }
    }

    Label {
        visible: SignInFrame.slogan.length > 0
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: Text.AlignHCenter
        text: Intl.tr(SignInFrame.slogan, {})
        font.family: "Helvetica"
        font.pixelSize: 20
        color: banner.color
    }
}
