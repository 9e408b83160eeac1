import QtQuick
import QtQuick.Layouts

// The content column of a lesson page: at most 1000 wide and centred, the title banner first.
Item {
    id: column

    property string heading
    default property alias content: items.data

    width: parent ? parent.width : 0
    implicitHeight: items.implicitHeight + 32

    ColumnLayout {
        id: items
        width: Math.min(column.width - 32, 1000)
        x: (column.width - width) / 2
        y: 16
        spacing: 16

        DesktopLessonHeading {
            objectName: "lessonHeading"
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            title: column.heading
        }
    }
}
