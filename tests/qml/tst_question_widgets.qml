import QtQuick
import QtTest
import Nuvra.Questions

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: boxComponent
        QuestionAnswerBox {
            width: 400
            text: "Ich bremse"
            property int presses: 0
            onPressed: presses++
        }
    }

    TestCase {
        name: "QuestionAnswerBox"
        when: windowShown

        function card(box) { return findChild(box, "answerCard") }

        // The pointer watch and the tap see one click; it presses once.
        function test_oneClickPressesOnceWithThePointerWatched() {
            const box = createTemporaryObject(boxComponent, root, { watchesPointer: true })
            mouseClick(card(box))
            compare(box.presses, 1)
        }

        function test_aDragOfMoreThan50PxIsNoPress() {
            const box = createTemporaryObject(boxComponent, root, { watchesPointer: true, minHeight: 120 })
            const target = card(box)
            mousePress(target, 20, 10)
            mouseMove(target, 20, 80)
            mouseRelease(target, 20, 80)
            compare(box.presses, 0)
        }

        function test_revealedOrDisabledBoxesNeverPress_data() {
            return [{ tag: "revealed", revealed: true, enabled: true },
                    { tag: "disabled", revealed: false, enabled: false }]
        }
        function test_revealedOrDisabledBoxesNeverPress(data) {
            const box = createTemporaryObject(boxComponent, root,
                                              { watchesPointer: true, revealed: data.revealed, enabled: data.enabled })
            mouseClick(card(box))
            compare(box.presses, 0)
            verify(!box.pressable)
        }

        function test_colourFollowsTheSolution() {
            const box = createTemporaryObject(boxComponent, root, { revealed: true, correct: true, selected: true })
            verify(Qt.colorEqual(card(box).color, "#FF34C759"))
            box.correct = false
            verify(Qt.colorEqual(card(box).color, "#FFFF3B30"))
        }
    }
}
