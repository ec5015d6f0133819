#include "speakers/SpeakerGraph.h"

#include "speakers/SpeakerColors.h"
#include "store/Meeting.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tessaro::SpeakerGraph {

using namespace Qt::StringLiterals;

namespace {

struct Rgb {
    int red, green, blue;
};

/// The user's speaker colour, indigo, light and dark.
constexpr std::pair<Rgb, Rgb> userColor{{75, 79, 196}, {165, 166, 246}};

QString translated(const char* text)
{
    return QCoreApplication::translate("SpeakerGraph", text);
}

/// The live speaker turns a meeting stored, when it stored a map this version reads.
std::optional<std::vector<Turn>> liveTurns(const Meeting& meeting)
{
    if (meeting.liveSpeakerMapStorage.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(meeting.liveSpeakerMapStorage.toUtf8(), &error);
    const QJsonObject map = document.object();
    if (error.error != QJsonParseError::NoError || !map.value(u"version"_s).isDouble()
        || map.value(u"version"_s).toDouble() > 1 || !map.value(u"turns"_s).isArray())
        return std::nullopt;
    std::vector<Turn> turns;
    for (const QJsonValue value : map.value(u"turns"_s).toArray()) {
        const QJsonObject turn = value.toObject();
        if (!turn.value(u"start"_s).isDouble() || !turn.value(u"end"_s).isDouble() || !turn.value(u"speaker"_s).isDouble())
            return std::nullopt;
        turns.push_back({turn.value(u"start"_s).toDouble(), turn.value(u"end"_s).toDouble(),
                         qint64(turn.value(u"speaker"_s).toDouble())});
    }
    return turns;
}

double talkOf(double talkTime)
{
    return std::isnan(talkTime) || talkTime < 0 ? 0 : talkTime;
}

LabelPosition primaryPosition(int count, double angle, bool labelsOn)
{
    if (!labelsOn)
        return LabelPosition::none;
    if (count <= 2)
        return LabelPosition::below;
    const double s = std::sin(angle);
    if (std::abs(s) >= 0.25)
        return s < 0 ? LabelPosition::above : LabelPosition::below;
    return std::cos(angle) > 0 ? LabelPosition::trailing : LabelPosition::leading;
}

std::optional<QRectF> labelRect(LabelPosition position, const Placement& placement, QSizeF label)
{
    const double x = placement.center.x(), y = placement.center.y();
    const double r = placement.diameter / 2, lw = label.width(), lh = label.height();
    const double q = (r + 4) * 0.7071;
    switch (position) {
    case LabelPosition::none:
        return std::nullopt;
    case LabelPosition::above:
        return QRectF(x - lw / 2, y - r - lh, lw, lh);
    case LabelPosition::below:
        return QRectF(x - lw / 2, y + r, lw, lh);
    case LabelPosition::leading:
        return QRectF(x - r - 4 - lw, y - lh / 2, lw, lh);
    case LabelPosition::trailing:
        return QRectF(x + r + 4, y - lh / 2, lw, lh);
    case LabelPosition::aboveLeading:
        return QRectF(x - q - lw, y - q - lh, lw, lh);
    case LabelPosition::aboveTrailing:
        return QRectF(x + q, y - q - lh, lw, lh);
    case LabelPosition::belowLeading:
        return QRectF(x - q - lw, y + q, lw, lh);
    case LabelPosition::belowTrailing:
        return QRectF(x + q, y + q, lw, lh);
    }
    return std::nullopt;
}

bool overlaps(const QRectF& a, const QRectF& b)
{
    return a.intersects(b.adjusted(0.01, 0.01, -0.01, -0.01));
}

} // namespace

QColor NodeColor::color(bool dark) const
{
    if (source == Source::user) {
        const Rgb& rgb = dark ? userColor.second : userColor.first;
        return QColor(rgb.red, rgb.green, rgb.blue);
    }
    const SpeakerColor& entry = speakerColor(paletteEntry + 1);
    return dark ? entry.dark : entry.light;
}

Statistics Statistics::of(const std::vector<Turn>& turns)
{
    Statistics statistics;
    const Turn* previous = nullptr;
    for (const Turn& turn : turns) {
        statistics.talkTime[turn.speaker] += turn.end - turn.start;
        if (!previous || previous->speaker != turn.speaker) {
            statistics.turns[turn.speaker] += 1;
            if (previous)
                statistics.transitions[{previous->speaker, turn.speaker}] += 1;
        }
        previous = &turn;
    }
    return statistics;
}

std::vector<Edge> edges(const std::map<std::pair<qint64, qint64>, qint64>& transitions, const std::vector<Node>& nodes)
{
    auto isNode = [&](qint64 id) { return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.id == id; }); };
    std::vector<Edge> result;
    for (const auto& [pair, count] : transitions) {
        if (pair.first != pair.second && count > 0 && isNode(pair.first) && isNode(pair.second))
            result.push_back({pair.first, pair.second, count});
    }
    // The map is ordered by (from, to) already.
    return result;
}

std::pair<std::vector<Node>, std::vector<Edge>> snapshot(const Meeting& meeting)
{
    std::vector<Turn> turns;
    if (auto live = liveTurns(meeting)) {
        turns = std::move(*live);
    } else {
        std::vector<const TranscriptSegment*> segments;
        for (const auto& segment : meeting.segments())
            segments.push_back(segment.get());
        std::stable_sort(segments.begin(), segments.end(),
                         [](const auto* a, const auto* b) { return a->startTime < b->startTime; });
        for (const TranscriptSegment* segment : segments) {
            qint64 speaker = segment->speakerIndex;
            if (speaker < 1) {
                if (segment->speaker == Speaker::unknown)
                    continue;
                speaker = segment->speaker == Speaker::me ? 0 : -1;
            }
            turns.push_back({segment->startTime, segment->endTime, speaker});
        }
    }
    std::stable_sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.start < b.start; });
    const Statistics statistics = Statistics::of(turns);

    std::vector<Node> nodes;
    for (const auto& [id, talkTime] : statistics.talkTime) {
        if (!(talkTime > 0))
            continue;
        Node node{id, {}, talkTime, {}};
        if (id == -1) {
            node.name = translated("Others");
            node.color.source = NodeColor::Source::secondaryText;
        } else if (id == 0) {
            node.name = translated("You");
            node.color.source = NodeColor::Source::user;
        } else if (id >= 1) {
            const QString stored = meeting.speakerName(id).value_or(QString()).trimmed();
            node.name = stored.isEmpty() ? numberedSpeakerLabel(id) : stored;
            node.color.paletteEntry = int((id - 1) % qint64(speakerColors().size()));
        } else {
            node.name = translated("Speaker");
        }
        nodes.push_back(std::move(node));
    }
    auto links = edges(statistics.transitions, nodes);
    return {std::move(nodes), std::move(links)};
}

double talkShare(double talkTime, const std::vector<Node>& nodes)
{
    double total = 0;
    for (const Node& node : nodes)
        total += std::max(node.talkTime, 0.0);
    return total > 0 ? std::max(talkTime, 0.0) / total : 0;
}

std::vector<LabelPosition> labelCandidates(int count, double angle)
{
    if (count <= 2)
        return {LabelPosition::below};
    const double s = std::sin(angle), k = std::cos(angle);
    std::vector<LabelPosition> candidates{primaryPosition(count, angle, true)};
    if (std::abs(k) > 0.05 && std::abs(s) > 0.05) {
        if (s < 0)
            candidates.push_back(k <= 0 ? LabelPosition::aboveLeading : LabelPosition::aboveTrailing);
        else
            candidates.push_back(k <= 0 ? LabelPosition::belowLeading : LabelPosition::belowTrailing);
    }
    if (std::abs(k) > 0.05)
        candidates.push_back(k > 0 ? LabelPosition::trailing : LabelPosition::leading);
    if (std::abs(s) > 0.05)
        candidates.push_back(s < 0 ? LabelPosition::above : LabelPosition::below);
    std::vector<LabelPosition> unique;
    for (LabelPosition position : candidates) {
        if (std::find(unique.begin(), unique.end(), position) == unique.end())
            unique.push_back(position);
    }
    return unique;
}

Layout placements(const std::vector<Node>& nodes, QSizeF size, double minimumDiameter, double maximumDiameter,
                  QSizeF labelSize)
{
    const int n = int(nodes.size());
    const bool labelsOn = labelSize.width() != 0 || labelSize.height() != 0;
    const double lw = labelSize.width(), lh = labelSize.height();
    double largest = 0;
    for (const Node& node : nodes)
        largest = std::max(largest, talkOf(node.talkTime));
    const QPointF c(size.width() / 2, size.height() / 2);

    const double step = n > 0 ? 2 * std::numbers::pi / n : 0;
    const double offset = labelsOn && n % 4 == 0 ? step / 2 : 0;
    std::vector<double> angles(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        if (n == 2)
            angles[std::size_t(i)] = i == 0 ? std::numbers::pi : 0;
        else if (n > 1 || i > 0)
            angles[std::size_t(i)] = i * step - std::numbers::pi / 2 + offset;
    }

    constexpr double unbounded = std::numeric_limits<double>::max();
    double rx = unbounded, ry = unbounded;
    if (n >= 2) {
        for (int i = 0; i < n; ++i) {
            const double angle = angles[std::size_t(i)];
            double halfWidth = maximumDiameter / 2, halfHeight = maximumDiameter / 2;
            switch (primaryPosition(n, angle, labelsOn)) {
            case LabelPosition::above:
            case LabelPosition::below:
                halfWidth = std::max(maximumDiameter, lw) / 2;
                halfHeight = maximumDiameter / 2 + lh;
                break;
            case LabelPosition::leading:
            case LabelPosition::trailing:
                halfWidth = maximumDiameter / 2 + 4 + lw;
                halfHeight = std::max(maximumDiameter, lh) / 2;
                break;
            default:
                break;
            }
            if (std::abs(std::cos(angle)) > 0.001)
                rx = std::min(rx, (c.x() - halfWidth) / std::abs(std::cos(angle)));
            if (std::abs(std::sin(angle)) > 0.001)
                ry = std::min(ry, (c.y() - halfHeight) / std::abs(std::sin(angle)));
        }
    }
    if (rx == unbounded)
        rx = 0;
    if (ry == unbounded)
        ry = rx;
    rx = std::max(rx, 0.0);
    ry = std::max(ry, 0.0);
    if (n >= 3) {
        if (rx > 1.3 * ry)
            rx = 1.3 * ry;
        else
            ry = std::min(ry, 1.3 * rx);
    }

    Layout layout;
    std::map<qint64, QRectF> discs;
    for (int i = 0; i < n; ++i) {
        const Node& node = nodes[std::size_t(i)];
        const double fraction = largest > 0 ? std::sqrt(talkOf(node.talkTime) / largest) : 0;
        const double diameter = minimumDiameter + fraction * (maximumDiameter - minimumDiameter);
        const double angle = angles[std::size_t(i)];
        const QPointF center = n == 1 ? c : QPointF(c.x() + std::cos(angle) * rx, c.y() + std::sin(angle) * ry);
        layout.placements[node.id] = Placement{center, diameter, LabelPosition::none, std::nullopt};
        discs[node.id] = QRectF(center.x() - diameter / 2, center.y() - diameter / 2, diameter, diameter);
    }
    if (!labelsOn)
        return layout;

    const QRectF allowed = QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5);
    std::vector<QRectF> placedLabels;
    for (int i = 0; i < n; ++i) {
        const Node& node = nodes[std::size_t(i)];
        Placement& placement = layout.placements[node.id];
        bool placed = false;
        for (LabelPosition position : labelCandidates(n, angles[std::size_t(i)])) {
            const auto rect = labelRect(position, placement, labelSize);
            if (!rect || !allowed.contains(*rect))
                continue;
            const bool hitsDisc = std::any_of(discs.begin(), discs.end(), [&](const auto& disc) {
                return disc.first != node.id && overlaps(*rect, disc.second);
            });
            const bool hitsLabel = std::any_of(placedLabels.begin(), placedLabels.end(),
                                               [&](const QRectF& other) { return overlaps(*rect, other); });
            if (hitsDisc || hitsLabel)
                continue;
            placement.labelPosition = position;
            placement.labelFrame = *rect;
            placedLabels.push_back(*rect);
            placed = true;
            break;
        }
        if (!placed)
            layout.allLabelsPlaced = false;
    }
    return layout;
}

std::map<qint64, Placement> fittedPlacements(const std::vector<Node>& nodes, QSizeF size, double minimumDiameter,
                                             double maximumDiameter, bool showsLabels)
{
    if (nodes.empty() || !(size.width() > 0) || !(size.height() > 0))
        return {};
    if (!showsLabels)
        return placements(nodes, size, minimumDiameter, maximumDiameter, QSizeF(0, 0)).placements;
    Layout last;
    for (double scale : {1.0, 0.8, 0.65}) {
        for (double width : {104.0, 88.0, 72.0, 60.0}) {
            last = placements(nodes, size, minimumDiameter * scale, maximumDiameter * scale, QSizeF(width, 32));
            if (last.allLabelsPlaced)
                return last.placements;
        }
    }
    return last.placements;
}

} // namespace tessaro::SpeakerGraph
