import QtQuick
import Tessaro.DesignSystem
import QtQuick.Templates as T
import "internal"

// The segmented control: one segment per option on a glass track; the selected one sits on an
// ultramarine capsule that slides to a newly selected segment with the liquid-indicator motion.
// Fitting layout (scrolls false): the segments share the width equally; when the widest label
// does not allow that, each keeps its natural width plus an even share of the rest; only when the
// labels do not fit side by side at all do they stack in a rounded column. Scrolling layout: natural widths in a horizontal strip that
// keeps the selected segment centred. The picker never writes `selection`: a click emits
// activated(option) and the screen updates its state, so the selection stays the screen's.
Item {
    id: root

    /// The options, in display order.
    property var options: []
    /// The selected option; one not among the options selects nothing.
    property var selection
    /// Scrolling layout instead of the fitting one.
    property bool scrolls: false
    /// Label text of an option.
    property var labelFor: function (option) { return String(option) }
    /// Optional symbol name of an option (a function), or null.
    property var symbolFor: null
    /// Optional accessibility identifier of an option's segment (a function), or null.
    property var segmentIdentifier: null

    /// Emitted when the user clicks a segment, also the selected one.
    signal activated(var option)

    /// Index of the selected option, or −1.
    readonly property int selectedIndex: options.indexOf(selection)
    /// Widest natural segment, label plus its 12 px side padding.
    readonly property real widestSegment: {
        let widest = 0
        for (let i = 0; i < measure.count; ++i)
            widest = Math.max(widest, measure.itemAt(i) ? measure.itemAt(i).implicitWidth : 0)
        return widest
    }
    /// All natural segments side by side.
    readonly property real naturalSegments: {
        let total = 0
        for (let i = 0; i < measure.count; ++i)
            total += measure.itemAt(i) ? measure.itemAt(i).implicitWidth : 0
        return total
    }
    /// True when the fitting layout cannot give every segment the widest one's width.
    readonly property bool unequal: !scrolls && options.length > 0 && widestSegment * options.length + 6 > width
    /// True when the fitting layout shows the stacked column.
    readonly property bool stacked: unequal && naturalSegments + 6 > width

    implicitWidth: scrolls ? row.width : widestSegment * options.length + 6
    implicitHeight: stacked ? column.height : row.height
    // The labels' baseline in the single-row layout, so that a labelled settings row lines the
    // picker up with its label; the stacked column has no one baseline and keeps its top there.
    baselineOffset: stacked ? 0 : 3 + (Math.max(22, labelMetrics.height) - labelMetrics.height) / 2 + labelMetrics.ascent
    FontMetrics {
        id: labelMetrics
        font: Theme.fonts.subheadlineSemibold
    }
    Accessible.role: Accessible.PageTabList

    component Segment: T.Button {
        id: segment

        required property var option
        required property int index
        property bool vertical: false
        readonly property bool isSelected: index === root.selectedIndex

        objectName: typeof root.segmentIdentifier === "function" ? root.segmentIdentifier(option) : ""
        leftPadding: 12
        rightPadding: 12
        topPadding: vertical ? 4 : 0
        bottomPadding: topPadding
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(22, implicitContentHeight + topPadding + bottomPadding)
        font: Theme.fonts.subheadlineSemibold
        text: root.labelFor(option)
        Accessible.role: Accessible.PageTab
        Accessible.selected: isSelected
        Accessible.name: text
        onClicked: root.activated(option)

        contentItem: Item {
            readonly property color ink: segment.isSelected ? Theme.colors.onUltramarine
                                       : Theme.dark ? Theme.colors.textPrimary : Theme.colors.ultramarine
            implicitWidth: labelRow.implicitWidth
            implicitHeight: labelRow.implicitHeight

            Row {
                id: labelRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                spacing: 5

                SymbolImage {
                    id: symbol
                    anchors.verticalCenter: parent.verticalCenter
                    visible: name !== ""
                    name: typeof root.symbolFor === "function" ? root.symbolFor(segment.option) : ""
                    size: segment.font.pixelSize
                    color: labelRow.parent.ink
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: segment.vertical ? segment.availableWidth - (symbol.visible ? symbol.width + 5 : 0)
                                            : implicitWidth
                    text: segment.text
                    font: segment.font
                    color: labelRow.parent.ink
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: segment.vertical ? Text.Wrap : Text.NoWrap
                }
            }
        }
    }

    // The indicator glides to a new selection with the liquid-indicator motion; its first place and
    // every change of layout (a window being resized, the picker's own width) it takes at once.
    property int indicatedIndex: -1
    property bool gliding: false
    Timer {
        id: glideEnd
        interval: Theme.motions.liquidIndicator.duration
        onTriggered: root.gliding = false
    }

    component Indicator: Item {
        property Item target
        visible: target !== null
        x: target ? target.x + 3 : 0
        y: target ? target.y + 3 : 0
        width: target ? target.width : 0
        height: target ? target.height : 0
        DSAnimationModifier on x { motion: "liquidIndicator"; suspended: !root.gliding }
        DSAnimationModifier on y { motion: "liquidIndicator"; suspended: !root.gliding }
        DSAnimationModifier on width { motion: "liquidIndicator"; suspended: !root.gliding }
        DSAnimationModifier on height { motion: "liquidIndicator"; suspended: !root.gliding }

        DropShadow {
            anchors.fill: parent
            cornerRadius: height / 2
            radius: 7
            offsetY: 4
            color: Theme.colors.ultramarine
            opacity: 0.45
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.colors.ultramarine
        }
    }

    // Natural segment sizes, measured once for the fit decision.
    Row {
        visible: false
        Repeater {
            id: measure
            model: root.options
            delegate: Segment {
                required property var modelData
                option: modelData
            }
        }
    }

    Flickable {
        id: strip
        visible: !root.stacked
        width: root.width
        height: row.height
        contentWidth: row.width
        contentHeight: row.height
        interactive: root.scrolls && contentWidth > width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: false

        NumberAnimation {
            id: centring
            target: strip
            property: "contentX"
            duration: Theme.motions.liquidIndicator.duration
            easing: Theme.motions.liquidIndicator.easing
        }

        function centreOn(item, animated) {
            if (!root.scrolls || !item)
                return
            const target = Math.max(0, Math.min(contentWidth - width, item.x + 3 + item.width / 2 - width / 2))
            centring.stop()
            if (animated && Theme.motions.liquidIndicator.animates) {
                centring.to = target
                centring.start()
            } else {
                contentX = target
            }
        }

        Item {
            id: row
            width: root.scrolls ? segments.implicitWidth + 6 : root.width
            height: segments.implicitHeight + 6

            CristalGlassModifier {
                anchors.fill: parent
                capsule: true
            }
            Indicator {
                target: rowRepeater.count > 0 && root.indicatedIndex >= 0 ? rowRepeater.itemAt(root.indicatedIndex) : null
            }
            Row {
                id: segments
                x: 3
                y: 3
                Repeater {
                    id: rowRepeater
                    model: root.options
                    delegate: Segment {
                        required property var modelData
                        option: modelData
                        width: root.scrolls ? implicitWidth
                             : root.unequal ? implicitWidth + (row.width - 6 - root.naturalSegments) / root.options.length
                             : (row.width - 6) / Math.max(1, root.options.length)
                    }
                }
            }
        }
    }

    Item {
        id: column
        visible: root.stacked
        width: root.width
        height: stack.implicitHeight + 6

        CristalGlassModifier {
            anchors.fill: parent
            cornerRadius: 18
        }
        Indicator {
            target: columnRepeater.count > 0 && root.indicatedIndex >= 0 ? columnRepeater.itemAt(root.indicatedIndex) : null
        }
        Column {
            id: stack
            x: 3
            y: 3
            width: parent.width - 6
            Repeater {
                id: columnRepeater
                model: root.stacked ? root.options : []
                delegate: Segment {
                    required property var modelData
                    option: modelData
                    vertical: true
                    width: stack.width
                }
            }
        }
    }

    onSelectedIndexChanged: {
        // Glide first, then move: the indicator's place follows `indicatedIndex` alone.
        root.gliding = true
        glideEnd.restart()
        root.indicatedIndex = selectedIndex
        strip.centreOn(rowRepeater.itemAt(selectedIndex), true)
    }
    Component.onCompleted: {
        root.indicatedIndex = selectedIndex
        strip.centreOn(rowRepeater.itemAt(selectedIndex), false)
    }
}
