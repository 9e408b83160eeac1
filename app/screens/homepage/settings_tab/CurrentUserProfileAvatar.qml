import QtQuick
import Nuvra.Widgets
import Nuvra.Settings

// The learner's round avatar at 24 px, the settings destination's icon: the picture, or the
// initials of the capitalised names.
AvatarCircle {
    objectName: "currentUserProfileAvatar"
    width: 24
    height: 24
    scale_: 24 / 45
    name: controller.avatarName
    pictureUrl: controller.picture.toString()

    ProfileController { id: controller }
}
