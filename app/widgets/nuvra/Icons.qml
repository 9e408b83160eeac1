pragma Singleton
import QtQml

// The path data of the few icons the shared views draw themselves (24 x 24 grid).
QtObject {
    readonly property string backArrow: "M20 11H8.2l5.1-5.1-1.4-1.4L4.4 12l7.5 7.5 1.4-1.4L8.2 13H20z"
    readonly property string errorOutline: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20zm0 2a8 8 0 1 1 0 16 8 8 0 1 1 0-16z"
                                            + "M11 7h2v6h-2zM11 15h2v2h-2z"
    readonly property string search: "M10 3a7 7 0 1 0 4.2 12.6l5.1 5.1 1.4-1.4-5.1-5.1A7 7 0 0 0 10 3zm0 2a5 5 0 1 1 0 10"
                                     + " 5 5 0 1 1 0-10z"
    readonly property string starFilled: "M12 2.5l2.9 6.1 6.6.8-4.9 4.6 1.3 6.6L12 17.3l-5.9 3.3 1.3-6.6-4.9-4.6 6.6-.8z"
    readonly property string starOutlined: starFilled
                                           + "M12 7.2l-1.6 3.4-3.7.4 2.7 2.6-.7 3.7 3.3-1.8 3.3 1.8-.7-3.7 2.7-2.6-3.7-.4z"
    readonly property string info: "M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20zM11 10h2v7h-2zM11 6.5h2v2h-2z"
    readonly property string expand: "M7.4 8.6L12 13.2l4.6-4.6L18 10l-6 6-6-6z"
}
