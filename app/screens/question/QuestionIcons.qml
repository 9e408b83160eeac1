pragma Singleton
import QtQml

// The path data of the exam screens' icons (24 x 24 grid).
QtObject {
    readonly property string quiz: "M4 6H2v14a2 2 0 0 0 2 2h14v-2H4zm16-4H8a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V4"
                                   + "a2 2 0 0 0-2-2zm-5.99 13a1.2 1.2 0 1 1 0-2.4 1.2 1.2 0 0 1 0 2.4zM16.9 8.2c-.8 1.1"
                                   + "-1.9 1.5-2.1 2.5h-1.6c.3-1.7 1.6-2.1 2.3-3 .6-.9-.1-2-1.4-2-.9 0-1.5.6-1.7 1.4l-1.5"
                                   + "-.6C11.3 5.2 12.5 4.3 14 4.3c2.2 0 3.8 2 2.9 3.9z"
    readonly property string repeat: "M7 7h10v3l4-4-4-4v3H5v6h2zm10 10H7v-3l-4 4 4 4v-3h12v-6h-2z"
    readonly property string check: "M9 16.2 4.8 12l-1.4 1.4L9 19 21 7l-1.4-1.4z"
    readonly property string cross: "M19 6.4 17.6 5 12 10.6 6.4 5 5 6.4 10.6 12 5 17.6 6.4 19 12 13.4 17.6 19 19 17.6 13.4 12z"
}
