import QtQuick

// Five amber stars, filled up to the rating; a tap on star i reports i.
Row {
    id: rating

    property real size: 24
    property int rating: 0
    property var action: null

    Repeater {
        model: 5
        SimpleInkWell {
            required property int index
            objectName: "star" + (index + 1)
            width: rating.size + rating.size / 5
            height: rating.size
            radius: height / 2
            interactive: rating.action !== null
            Accessible.role: Accessible.Button
            Accessible.name: String(index + 1)
            onTapped: rating.action(index + 1)
            PathIcon {
                x: rating.size / 10
                size: rating.size
                color: "#FFFFC107"
                path: rating.rating >= index + 1 ? Icons.starFilled : Icons.starOutlined
            }
        }
    }
}
