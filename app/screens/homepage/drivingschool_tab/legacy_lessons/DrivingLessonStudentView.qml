import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Nuvra.Animations
import Nuvra.Frame
import Nuvra.Signature
import Nuvra.Theme
import Nuvra.Widgets
import Nuvra.LegacyLessons
import Nuvra.Teacher

// One learner of a driving lesson: the signature, the learner's card once the details are in,
// and the training card of the learner's education path.
ColumnLayout {
    id: view

    required property LegacyDrivingLessonController page
    required property string studentId

    spacing: 12

    DrivingLessonStudentController {
        id: learner
        lesson: view.page
        studentId: view.studentId
    }
    Component.onCompleted: learner.loadData()

    SignatureCardWrapperLegacy {
        Layout.fillWidth: true
        Layout.maximumWidth: 360
        image: learner.image
        imageNotifier: learner.studentId
        firstname: learner.firstname
        surname: learner.surname
        signerId: learner.studentId
        selected: learner.selected
        onSelect: id => view.page.select(id)
        onSignature: (notifier, bytes) => learner.saveSignature(bytes)
    }

    // The learner's card grows into the learner's page.
    AnimatedHeroContainer {
        objectName: "drivingLessonLearnerCard_" + view.studentId
        visible: learner.detailsLoaded
        Layout.fillWidth: true
        closedColor: "transparent"
        pageName: "StudentView"
        pageProperties: ({ studentId: view.studentId })
        closedChild: UserCard {
            name: learner.cardName
            picture: learner.cardPicture
            subtitle: learner.cardSubtitle
            interactive: false
        }
    }

    Repeater {
        model: learner.topics
        TrainingCard {
            required property var model
            objectName: "trainingCard_" + model.topicId
            Layout.fillWidth: true
            designation: model.designation
            type: model.type
            amount: model.value
            stacked: model.stacked
            history: model.history
            onChangeRequested: amount => learner.setValue(model.topicId, amount)
        }
    }
}
