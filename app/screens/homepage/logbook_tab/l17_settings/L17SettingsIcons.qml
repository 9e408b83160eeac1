pragma Singleton
import QtQuick

// The symbols of the settings pages (Material Design paths).
QtObject {
    readonly property string chevronRight: "M10 6 8.6 7.4l4.6 4.6-4.6 4.6L10 18l6-6z"
    readonly property string pencil: "M3 17.25V21h3.75L17.8 9.94l-3.75-3.75zM20.7 7.04a1 1 0 0 0 0-1.41l-2.34-2.34a1 1 0 0 0-1.41 0l-1.83 1.83 3.75 3.75z"
    readonly property string bin: "M6 19a2 2 0 0 0 2 2h8a2 2 0 0 0 2-2V7H6zM19 4h-3.5l-1-1h-5l-1 1H5v2h14z"
    readonly property string road: "M11 4h2v3h-2zm0 5h2v3h-2zm0 5h2v3h-2zm0 5h2v2h-2zM5.6 4 2 20h2l3.6-16zm12.8 0 3.6 16h-2L16.4 4z"
    readonly property string stops: "M12 2a6 6 0 0 0-6 6c0 4.5 6 11 6 11s6-6.5 6-11a6 6 0 0 0-6-6zm0 8.2A2.2 2.2 0 1 1 12 5.8a2.2 2.2 0 0 1 0 4.4zM5 20h14v2H5z"
    readonly property string areaChart: "M17 7 12 3 7 9 3 6v15h18V7zM19 19H5v-9.1l2.4 1.8L12.3 6l4.1 3.3H19z"
}
