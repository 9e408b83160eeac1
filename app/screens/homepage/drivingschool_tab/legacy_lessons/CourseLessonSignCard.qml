import QtQuick
import QtQuick.Layouts
import Nuvra.Signature
import Nuvra.Widgets
import Nuvra.LegacyLessons

// One signature per learner of the course lesson.
SimpleCard {
    id: card

    required property LegacyCourseLessonController controller

    objectName: "courseLessonSignCard"
    innerPadding: 16

    Repeater {
        model: card.controller.signers
        SignatureCardWrapperLegacy {
            required property var model
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            image: model.image
            imageNotifier: model.signerId
            firstname: model.firstname
            surname: model.surname
            signerId: model.signerId
            selected: model.selected
            onSelect: id => card.controller.select(id)
            onSignature: (notifier, bytes) => card.controller.saveSignature(notifier, bytes)
        }
    }
}
