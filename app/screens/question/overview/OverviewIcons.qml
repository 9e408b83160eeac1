pragma Singleton
import QtQml

// The overview's icons (24 x 24 path data).
QtObject {
    readonly property string unfoldMore: "M12 5.8 15.2 9l1.4-1.4L12 3 7.4 7.6 8.8 9zm0 12.4L8.8 15l-1.4 1.4L12 21l4.6-4.6-1.4-1.4z"
    readonly property string unfoldLess: "M7.4 18.6 8.8 20l3.2-3.2 3.2 3.2 1.4-1.4-4.6-4.6zm9.2-13.2L15.2 4 12 7.2 8.8 4 7.4 5.4 12 10z"
    readonly property string filter: "M10 18h4v-2h-4zM3 6v2h18V6zm3 7h12v-2H6z"
    readonly property string sort: "M3 18h6v-2H3zM3 6v2h18V6zm0 7h12v-2H3z"
    readonly property string shuffle: "M10.6 9.2 5.4 4 4 5.4l5.2 5.2zM14.5 4l2 2L4 18.6 5.4 20 17.9 7.5l2.1 2V4zm.3 9.4-1.4 1.4 3.1 3.1L14.5 20H20v-5.5l-2 2z"
    readonly property string arrowUp: "M4 12l1.4 1.4 5.6-5.6V20h2V7.8l5.6 5.6L20 12l-8-8z"
    readonly property string arrowDown: "M20 12l-1.4-1.4-5.6 5.6V4h-2v12.2l-5.6-5.6L4 12l8 8z"
    readonly property string lightbulb: "M9 21h6v-1H9zm3-19a7 7 0 0 0-4 12.7V17h8v-2.3A7 7 0 0 0 12 2z"
}
