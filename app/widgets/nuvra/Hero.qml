import QtQuick

// A picture that flies between pages: give the same tag ("question_image", "image_0", ...) to
// the picture on both pages; the page that comes calls arrive(), the page that goes leave().
Item {
    id: hero

    property string tag
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function arrive() { return HeroFlights.arrive(hero) }
    function leave() { return HeroFlights.leave(hero) }

    Item { id: holder; anchors.fill: parent }

    Component.onCompleted: HeroFlights.register(hero)
    Component.onDestruction: HeroFlights.unregister(hero)
}
