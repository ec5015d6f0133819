#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tessaro {

class Meeting;

/// Who spoke in a meeting and how the floor passed between people: one disc per person sized by
/// talk time, one arrow per ordered pair of people between whom the floor passed.
namespace SpeakerGraph {

/// Where a disc's colour comes from.
struct NodeColor {
    enum class Source { palette, user, secondaryText };
    Source source = Source::palette;
    int paletteEntry = 0; ///< for `palette`: the entry of the six speaker colours

    bool operator==(const NodeColor&) const = default;
    /// The colour in the light or the dark appearance (`secondaryText` has none of its own).
    QColor color(bool dark) const;
};

struct Node {
    qint64 id = 0; ///< 0 the user, −1 the remote side, positive a numbered speaker
    QString name;
    double talkTime = 0; ///< seconds
    NodeColor color;

    bool operator==(const Node&) const = default;
};

struct Edge {
    qint64 from = 0;
    qint64 to = 0;
    qint64 count = 0; ///< how many times the floor passed from `from` to `to`

    bool operator==(const Edge&) const = default;
};

/// One stretch of speech of one speaker, in seconds from the start of the recording.
struct Turn {
    double start = 0;
    double end = 0;
    qint64 speaker = 0;
};

/// Talk time and turns per speaker and the passes of the floor, walking the turns in order.
struct Statistics {
    std::map<qint64, double> talkTime;
    std::map<qint64, qint64> turns;
    std::map<std::pair<qint64, qint64>, qint64> transitions;

    static Statistics of(const std::vector<Turn>& turns);
};

enum class LabelPosition { none, above, below, leading, trailing, aboveLeading, aboveTrailing, belowLeading, belowTrailing };

struct Placement {
    QPointF center;
    double diameter = 0;
    LabelPosition labelPosition = LabelPosition::none;
    std::optional<QRectF> labelFrame;

    bool operator==(const Placement&) const = default;
};

struct Layout {
    std::map<qint64, Placement> placements;
    bool allLabelsPlaced = true;
};

/// The edges of the transitions between nodes (none to oneself, none with a count of 0), by
/// `from`, then `to`.
std::vector<Edge> edges(const std::map<std::pair<qint64, qint64>, qint64>& transitions, const std::vector<Node>& nodes);

/// A finished meeting's graph: from its live speaker turns when it stored them, otherwise from
/// its transcript segments. Empty when nobody talked.
std::pair<std::vector<Node>, std::vector<Edge>> snapshot(const Meeting& meeting);

/// The share (0 … 1) of `talkTime` in the nodes' total; negative times count as 0.
double talkShare(double talkTime, const std::vector<Node>& nodes);

/// The label positions to try for a node at `angle` among `count` nodes.
std::vector<LabelPosition> labelCandidates(int count, double angle);

/// Discs on an ellipse, the first at the top, then clockwise, sized by talk time, with labels of
/// `labelSize` placed where they overlap nothing.
Layout placements(const std::vector<Node>& nodes, QSizeF size, double minimumDiameter, double maximumDiameter,
                  QSizeF labelSize);

/// The layout the graph draws: narrower labels and smaller discs until every label fits.
std::map<qint64, Placement> fittedPlacements(const std::vector<Node>& nodes, QSizeF size, double minimumDiameter,
                                             double maximumDiameter, bool showsLabels);

} // namespace SpeakerGraph

} // namespace tessaro
