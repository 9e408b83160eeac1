import QtQuick
import QtTest
import Nuvra.Animations

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: fadeComponent
        FadeMoveIn {
            property int ends: 0
            duration: 100
            endAction: () => ends++
            Rectangle { width: 50; height: 20 }
        }
    }
    Component { id: pulseComponent; PulsatingWidget { Rectangle { width: 40; height: 40 } } }
    Component { id: red; Rectangle { color: "red" } }
    Component { id: blue; Rectangle { color: "blue" } }
    Component { id: switcherComponent; SimplePageTransitionSwitcher { width: 200; height: 100 } }

    TestCase {
        name: "Animations"
        when: windowShown

        function test_fadeMoveInWithoutDelayStartsOnTheNextTurnAndEndsOnce() {
            const fade = createTemporaryObject(fadeComponent, root, { delay: 0 })
            verify(!fade.running)
            compare(fade.value, 0)
            tryVerify(() => fade.played, 2000)
            compare(fade.value, 1)
            compare(fade.ends, 1)
            wait(150)
            compare(fade.ends, 1)
        }

        function test_fadeMoveInRemovedBeforeItsDelayNeverEnds() {
            let ends = 0
            const fade = createTemporaryObject(fadeComponent, root, { delay: 100, endAction: () => ends++ })
            fade.destroy()
            wait(300)
            compare(ends, 0)
        }

        function test_pulsatingWidgetPeaksThreeTimesThenRests() {
            const pulse = createTemporaryObject(pulseComponent, root)
            let peaks = 0
            let rising = false
            let last = 1
            pulse.scaleValueChanged.connect(() => {
                if (pulse.scaleValue > last)
                    rising = true
                else if (rising && pulse.scaleValue < last) {
                    peaks++
                    rising = false
                }
                last = pulse.scaleValue
            })
            wait(1000)
            verify(!pulse.running)
            compare(pulse.scaleValue, 1)
            tryVerify(() => pulse.finishedPulses === 3, 5000)
            compare(peaks, 3)
            compare(pulse.scaleValue, 1)
            verify(!pulse.running)
        }

        function test_pulsatingWidgetRemovedWithinTheDelayNeverStarts() {
            const pulse = createTemporaryObject(pulseComponent, root)
            const finished = []
            pulse.finishedPulsesChanged.connect(() => finished.push(pulse.finishedPulses))
            wait(500)
            pulse.destroy()
            wait(1500)
            compare(finished.length, 0)
        }

        function test_switcherFadesThroughToANewKeyAndIgnoresTheSameKey() {
            const switcher = createTemporaryObject(switcherComponent, root, { child: red, childKey: "a" })
            const first = switcher.current
            verify(first)
            switcher.childKey = "a"
            compare(switcher.current, first)
            verify(!switcher.animating)
            switcher.child = blue
            switcher.childKey = "b"
            verify(switcher.current !== first)
            verify(switcher.animating)
            tryVerify(() => !switcher.animating && switcher.previous === null, 2000)
            compare(switcher.current.opacity, 1)
        }
    }
}
