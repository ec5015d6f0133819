#include "ai/MarkedMomentGroups.h"

#include "ai/PromptContextBlocks.h"
#include "ai/TranscriptChunking.h"
#include "platform/Graphemes.h"
#include "ai/internal/PromptTexts.h"
#include "store/ClockText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t kHintsListed = 25;
constexpr qsizetype kHintsBlockCharacters = 2500;
constexpr std::size_t kMomentsAlwaysAlone = 8;
constexpr double kGroupSpanSeconds = 90;
constexpr double kExcerptMarginSeconds = 20;
constexpr qsizetype kExcerptWeightedLength = 1000;

} // namespace

std::optional<QString> markerHintsBlock(const std::vector<MarkerHint>& hints)
{
    if (hints.empty())
        return std::nullopt;
    std::vector<std::size_t> byPriority(hints.size());
    std::iota(byPriority.begin(), byPriority.end(), std::size_t(0));
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [&hints](std::size_t a, std::size_t b) { return MarkerHint::isOrderedBefore(hints[a], hints[b]); });
    if (byPriority.size() > kHintsListed)
        byPriority.resize(kHintsListed);

    const QString& header = promptText(u"marker-hints-header");
    qsizetype budget = kHintsBlockCharacters - graphemeCount(header);
    std::vector<std::pair<std::size_t, QString>> selected; // input position, line
    for (const std::size_t position : byPriority) {
        QString line = hintLine(hints[position]);
        const qsizetype cost = graphemeCount(line) + 1;
        if (cost <= budget) {
            budget -= cost;
            selected.emplace_back(position, std::move(line));
        }
    }
    std::sort(selected.begin(), selected.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QString block = header;
    for (const auto& [position, line] : selected)
        block += u'\n' + line;
    return block;
}

std::vector<MarkedMomentGroup> markedMomentGroups(const std::vector<MarkerHint>& markers,
                                                  const std::vector<TranscriptSegmentDTO>& segments)
{
    std::vector<MarkerHint> manual;
    std::copy_if(markers.cbegin(), markers.cend(), std::back_inserter(manual),
                 [](const MarkerHint& hint) { return !hint.isAutomatic && std::isfinite(hint.offsetSeconds); });
    std::stable_sort(manual.begin(), manual.end(),
                     [](const MarkerHint& a, const MarkerHint& b) { return a.offsetSeconds < b.offsetSeconds; });

    std::vector<std::vector<MarkerHint>> moments;
    for (MarkerHint& hint : manual) {
        const bool joins = manual.size() > kMomentsAlwaysAlone && !moments.empty()
            && hint.offsetSeconds - moments.back().front().offsetSeconds <= kGroupSpanSeconds;
        if (joins)
            moments.back().push_back(std::move(hint));
        else
            moments.push_back({std::move(hint)});
    }

    std::vector<MarkedMomentGroup> groups;
    groups.reserve(moments.size());
    for (const auto& group : moments) {
        if (auto built = markedMomentGroup(group, segments))
            groups.push_back(std::move(*built));
    }
    return groups;
}

std::optional<MarkedMomentGroup> markedMomentGroup(const std::vector<MarkerHint>& markers,
                                                   const std::vector<TranscriptSegmentDTO>& segments)
{
    if (markers.empty())
        return std::nullopt;
    const double first = markers.front().offsetSeconds;
    const double last = markers.back().offsetSeconds;
    QStringList lines;
    for (const TranscriptSegmentDTO& segment : segments) {
        if (segment.end >= first - kExcerptMarginSeconds && segment.start <= last + kExcerptMarginSeconds)
            lines.append(u'[' + clockText(segment.start) + u"] "_s + segment.text);
    }
    const QString excerpt = lines.isEmpty() ? markers.front().excerpt.value_or(QString()) : lines.join(u'\n');
    return MarkedMomentGroup{markers, truncatedToWeightedLength(excerpt, kExcerptWeightedLength)};
}

void PrintTo(const MarkedMomentGroup& group, std::ostream* out)
{
    *out << '{';
    for (const MarkerHint& marker : group.markers) {
        PrintTo(marker, out);
        *out << "; ";
    }
    *out << "excerpt=\"" << group.excerpt.toStdString() << "\"}";
}

} // namespace tessaro::AIPrompts
