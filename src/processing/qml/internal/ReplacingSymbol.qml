import QtQuick
import Tessaro.DesignSystem

// A symbol that swaps with a short pop when its name changes, and at once under reduced motion.
SymbolImage {
    id: root

    onNameChanged: {
        if (Theme.reduceMotion)
            return
        swap.restart()
    }

    ParallelAnimation {
        id: swap
        NumberAnimation { target: root; property: "scale"; from: 0.6; to: 1; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 180 }
    }
}
