import QtQuick
import QtQuick.Controls
import QtTest
import Nuvra.Auth

// The sign-in frame's entrance: the parts fade in one after another and the end callback runs
// once; the parts a user may already have used stay the same items when the entrance ends. A
// frame lower than its parts scrolls, and a control that takes the focus comes into view.
Item {
    id: host
    width: 600
    height: 400

    Component {
        id: frameComponent
        StaggeredFadeIn {
            id: stagger
            width: 450
            property int ends: 0
            property int partsMade: 0
            endAction: () => stagger.ends++
            parts: [
                Component {
                    TextInput {
                        objectName: "code"
                        height: 30
                        Component.onCompleted: stagger.partsMade++
                    }
                },
                Component {
                    Rectangle {
                        objectName: "button"
                        height: 40
                        Component.onCompleted: stagger.partsMade++
                    }
                }
            ]
        }
    }

    TestCase {
        name: "StaggeredFadeIn"
        when: windowShown

        function part(frame, name: string): var {
            for (let i = 0; i < frame.children.length; ++i) {
                const item = frame.children[i].item
                if (item && item.objectName === name)
                    return item
            }
            return null
        }

        function test_thePartsOutlastTheEntrance() {
            const frame = createTemporaryObject(frameComponent, host)
            compare(frame.partsMade, 2)
            const code = part(frame, "code")
            const button = part(frame, "button")
            verify(code && button)
            // Typed while the parts still fade in.
            code.text = "MURB"
            tryCompare(frame, "ends", 1, 3000)
            verify(!frame.animating)
            compare(part(frame, "code"), code)
            compare(part(frame, "button"), button)
            compare(code.text, "MURB")
            compare(frame.partsMade, 2)
            compare(button.parent.opacity, 1)
            wait(200)
            compare(frame.ends, 1, "the end callback runs once")
        }

        function test_theFlagTurnedOnAgainReplaysTheEntrance() {
            const frame = createTemporaryObject(frameComponent, host)
            tryCompare(frame, "ends", 1, 3000)
            frame.animate = false
            frame.animate = true
            verify(frame.animating)
            verify(part(frame, "button").parent.opacity < 1, "the last part starts hidden again")
            tryCompare(frame, "ends", 2, 3000)
            compare(frame.partsMade, 2)
        }

        function test_withoutTheFlagThePartsArePlainAtOnce() {
            const frame = createTemporaryObject(frameComponent, host, { animate: false })
            compare(part(frame, "button").parent.opacity, 1)
            wait(1800)
            compare(frame.ends, 0)
        }
    }

    Component {
        id: lowFrame
        AuthBackground {
            width: 600
            height: 300
            animate: false
            parts: [
                Component { Rectangle { implicitWidth: 400; implicitHeight: 500 } },
                Component { Button { objectName: "lastButton"; text: "Hilfe" } }
            ]
        }
    }

    TestCase {
        name: "AuthBackground"
        when: windowShown

        function test_aLowWindowScrollsToTheFocusedControl() {
            const frame = createTemporaryObject(lowFrame, host)
            const scroller = findChild(frame, "authScroller")
            let button = null
            tryVerify(() => (button = findChild(frame, "lastButton")) !== null)
            verify(scroller.interactive, "the parts are higher than the frame")
            verify(button.mapToItem(frame, 0, 0).y > frame.height, "the button starts below the edge")
            button.forceActiveFocus()
            tryVerify(() => {
                const y = button.mapToItem(frame, 0, 0).y
                return y >= 0 && y + button.height <= frame.height
            }, 2000, "the focused button is in view")
        }
    }
}
