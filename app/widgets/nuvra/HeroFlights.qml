pragma Singleton
import QtQuick

// The heroes shown now, by tag. When a page arrives whose hero has the tag of a hero on the page
// it covers (or uncovers), a picture of the source flies from its rectangle to the target's over
// the transition; without a source the page's own fade is all.
QtObject {
    id: flights

    property var heroes: []
    readonly property int duration: 300
    readonly property Component flight: Component {
        Image {
            id: overlay
            property rect from
            property rect to
            property var target: null
            z: 1000
            x: from.x; y: from.y; width: from.width; height: from.height
            fillMode: Image.PreserveAspectFit
            ParallelAnimation {
                running: true
                NumberAnimation { target: overlay; property: "x"; to: overlay.to.x; duration: flights.duration; easing.type: Easing.InOutQuad }
                NumberAnimation { target: overlay; property: "y"; to: overlay.to.y; duration: flights.duration; easing.type: Easing.InOutQuad }
                NumberAnimation { target: overlay; property: "width"; to: overlay.to.width; duration: flights.duration; easing.type: Easing.InOutQuad }
                NumberAnimation { target: overlay; property: "height"; to: overlay.to.height; duration: flights.duration; easing.type: Easing.InOutQuad }
                onFinished: {
                    if (overlay.target)
                        overlay.target.opacity = 1
                    overlay.destroy()
                }
            }
        }
    }

    function register(hero) { heroes = heroes.concat([hero]) }
    function unregister(hero) { heroes = heroes.filter(h => h !== hero) }

    function partnerOf(hero) {
        return heroes.find(h => h !== hero && h.tag === hero.tag && h.width > 0)
    }

    // Flies to the arriving hero from the other hero of its tag.
    function arrive(target) { return fly(partnerOf(target), target) }
    // Flies from the leaving hero back to the other hero of its tag.
    function leave(source) { return fly(source, partnerOf(source)) }

    function fly(source, target) {
        const root = DialogHost.root
        if (!source || !target || !root)
            return false
        const from = source.mapToItem(root, 0, 0, source.width, source.height)
        source.grabToImage(result => {
            const to = target.mapToItem(root, 0, 0, target.width, target.height)
            target.opacity = 0
            flight.createObject(root, { source: result.url, from: from, to: to, target: target })
        })
        return true
    }
}
