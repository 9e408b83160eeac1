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
    readonly property string homeOutlined: "M12 3 2 12h3v8h6v-6h2v6h6v-8h3zm5 15h-2v-6H9v6H7v-7.8l5-4.5 5 4.5z"
    readonly property string warning: "M1 21h22L12 2zm12-3h-2v-2h2zm0-4h-2v-4h2z"
    readonly property string sunny: "M12 7a5 5 0 1 0 0 10 5 5 0 0 0 0-10zM11 1h2v3h-2zm0 19h2v3h-2zM1 11h3v2H1zm19 0h3v2h-3z"
                                    + "M4.2 5.6l1.4-1.4 2.1 2.1-1.4 1.4zm12.1 12.1 1.4-1.4 2.1 2.1-1.4 1.4zM4.2 18.4l2.1-2.1"
                                    + " 1.4 1.4-2.1 2.1zM16.3 6.3l2.1-2.1 1.4 1.4-2.1 2.1z"
    readonly property string volumeUp: "M3 9v6h4l5 5V4L7 9zm13.5 3A4.5 4.5 0 0 0 14 8v8a4.5 4.5 0 0 0 2.5-4zM14 3.2v2.1a7 7 0 0 1 0"
                                       + " 13.4v2.1a9 9 0 0 0 0-17.6z"
    readonly property string formatSize: "M9 4v3h5v12h3V7h5V4zm-6 8h3v7h3v-7h3V9H3z"
    readonly property string bento: "M3 5h8v14H3zm2 2v10h4V7zm8-2h8v6h-8zm2 2v2h4V7zm-2 6h8v6h-8zm2 2v2h4v-2z"
    readonly property string lightbulb: "M9 21h6v-1H9zm3-19a7 7 0 0 0-4 12.7V17h8v-2.3A7 7 0 0 0 12 2z"
    readonly property string arrowLeft: "M15.4 7.4 14 6l-6 6 6 6 1.4-1.4-4.6-4.6z"
    readonly property string arrowRight: "M10 6 8.6 7.4l4.6 4.6-4.6 4.6L10 18l6-6z"
    readonly property string exit: "M10.1 15.6 11.5 17l5-5-5-5-1.4 1.4 2.6 2.6H3v2h9.7zM19 3H5a2 2 0 0 0-2 2v4h2V5h14v14H5v-4H3v4"
                                   + "a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V5a2 2 0 0 0-2-2z"
    readonly property string dash: "M5 11h14v2H5z"
    readonly property string noPhoto: "M21 6.5 17.5 3H6.8l2 2h7.8l2.4 2.4V15l2 2zM2.8 2.1 1.4 3.5 3 5.1V19a2 2 0 0 0 2 2h14l1.5"
                                      + " 1.5 1.4-1.4zM5 19V7.1l3.6 3.6A4 4 0 0 0 13.3 15.4L16.9 19z"
    readonly property string close: cross
}
