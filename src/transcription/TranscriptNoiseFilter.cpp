#include "transcription/TranscriptNoiseFilter.h"

#include "transcription/SearchTokens.h"
#include "transcription/TextFolding.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// Segments longer than this are never judged by content: people do say numbers and thanks.
constexpr qsizetype kLongSegmentTokens = 24;
/// Neighbouring lines closer than this count as the same line.
constexpr double kRepeatedLineDistance = 0.2;

const QSet<QString>& fillerPhrases()
{
    static const QSet<QString> phrases{
        u"gracias por ver el video"_s, u"gracias por ver"_s,      u"gracias por mirar"_s,
        u"gracias por ver este video"_s, u"suscribete"_s,        u"suscribete al canal"_s,
        u"no olvides suscribirte"_s,     u"thank you"_s,          u"thank you for watching"_s,
        u"thanks for watching"_s,        u"please subscribe"_s,   u"subscribe"_s,
        u"like and subscribe"_s,         u"musica"_s,             u"music"_s,
        u"aplausos"_s,                   u"applause"_s,
    };
    return phrases;
}

const QStringList& creditPrefixes()
{
    static const QStringList prefixes{u"subtitulos realizados por"_s, u"subtitulos por"_s, u"subtitles by"_s};
    return prefixes;
}

const QSet<QString>& communityNames()
{
    // The community's web domain arrives as two tokens, its name and the top-level domain.
    static const QSet<QString> names{
        u"la comunidad de amara"_s,     u"amara"_s,           u"la comunidad de amara org"_s,
        u"amara org"_s,                 u"the amara org community"_s, u"amara org community"_s,
    };
    return names;
}

bool isNumberToken(const QString& token)
{
    ScalarIterator it(token);
    while (it.hasNext()) {
        if (!QChar::isNumber(it.next()))
            return false;
    }
    return true;
}

bool containsRun(const QStringList& tokens, const QStringList& run)
{
    if (run.isEmpty() || run.size() > tokens.size())
        return false;
    for (qsizetype i = 0; i + run.size() <= tokens.size(); ++i) {
        if (std::equal(run.cbegin(), run.cend(), tokens.cbegin() + i))
            return true;
    }
    return false;
}

/// The tokens as numbers, equal tokens equal numbers, so runs compare without strings.
std::vector<int> tokenNumbers(const QStringList& tokens)
{
    QHash<QString, int> numbers;
    std::vector<int> result;
    result.reserve(std::size_t(tokens.size()));
    for (const QString& token : tokens) {
        auto known = numbers.constFind(token);
        if (known == numbers.cend())
            known = numbers.insert(token, int(numbers.size()));
        result.push_back(*known);
    }
    return result;
}

bool hasPeriodicStretch(const std::vector<int>& tokens, std::size_t period)
{
    std::size_t equalRun = 0;
    for (std::size_t j = 0; j + period < tokens.size(); ++j) {
        equalRun = tokens[j] == tokens[j + period] ? equalRun + 1 : 0;
        if (equalRun >= 3 * period)
            return true;
    }
    return false;
}

bool hasCoveringRun(const std::vector<int>& tokens, std::size_t period)
{
    Q_ASSERT(period <= 4);
    const std::size_t n = tokens.size();
    // Each run with its start: sorted, the occurrences of one run stand together in increasing order.
    std::vector<std::pair<std::array<int, 4>, std::size_t>> runs;
    runs.reserve(n - period + 1);
    for (std::size_t start = 0; start + period <= n; ++start) {
        std::array<int, 4> run{-1, -1, -1, -1};
        std::copy_n(tokens.begin() + std::ptrdiff_t(start), period, run.begin());
        runs.emplace_back(run, start);
    }
    std::ranges::sort(runs);
    // Each occurrence covers at most `period` positions, so a run needs more than this many.
    const double neededOccurrences = 0.6 * double(n) / double(period);
    for (auto group = runs.begin(); group != runs.end();) {
        const auto end = std::find_if(group, runs.end(), [&](const auto& run) { return run.first != group->first; });
        if (end - group >= 2 && double(end - group) > neededOccurrences) {
            // Occurrences may overlap: count each covered position once.
            std::size_t covered = 0;
            std::size_t coveredUntil = 0;
            for (auto it = group; it != end; ++it) {
                const std::size_t from = std::max(it->second, coveredUntil);
                covered += it->second + period > from ? it->second + period - from : 0;
                coveredUntil = std::max(coveredUntil, it->second + period);
            }
            if (double(covered) / double(n) > 0.6)
                return true;
        }
        group = end;
    }
    return false;
}

/// A lower bound of the edit distance: the larger number of scalars one text has beyond the other.
std::size_t scalarSurplus(std::span<const uint> left, std::span<const uint> right)
{
    std::array<int, 128> counts{};
    std::vector<uint> otherLeft;
    std::vector<uint> otherRight;
    for (const uint scalar : left) {
        if (scalar < counts.size())
            ++counts[scalar];
        else
            otherLeft.push_back(scalar);
    }
    for (const uint scalar : right) {
        if (scalar < counts.size())
            --counts[scalar];
        else
            otherRight.push_back(scalar);
    }
    std::size_t leftSurplus = 0;
    std::size_t rightSurplus = 0;
    for (const int count : counts)
        (count > 0 ? leftSurplus : rightSurplus) += std::size_t(std::abs(count));
    std::ranges::sort(otherLeft);
    std::ranges::sort(otherRight);
    std::vector<uint> onlyLeft;
    std::vector<uint> onlyRight;
    std::ranges::set_difference(otherLeft, otherRight, std::back_inserter(onlyLeft));
    std::ranges::set_difference(otherRight, otherLeft, std::back_inserter(onlyRight));
    return std::max(leftSurplus + onlyLeft.size(), rightSurplus + onlyRight.size());
}

NoiseVerdict firstVerdict(const QStringList& tokens, bool isProtected)
{
    if (isProtected || tokens.isEmpty())
        return NoiseVerdict::speech();
    if (isRepetitionLoop(tokens))
        return NoiseVerdict::noise(NoiseReason::repetitionLoop);
    if (tokens.size() > kLongSegmentTokens)
        return NoiseVerdict::speech();
    if (isNumberSequence(tokens))
        return NoiseVerdict::noise(NoiseReason::numberSequence);
    if (fillerPhrases().contains(tokens.join(u' ')) || isSubtitleCredit(tokens))
        return NoiseVerdict::noise(NoiseReason::fillerPhrase);
    return NoiseVerdict::speech();
}

} // namespace

bool isRepetitionLoop(const QStringList& tokens)
{
    const std::vector<int> numbers = tokenNumbers(tokens);
    // A run occurs at most as often as its first token, the most frequent token bounds them all.
    std::vector<std::size_t> occurrences(numbers.size(), 0);
    std::size_t mostFrequent = 0;
    for (const int number : numbers)
        mostFrequent = std::max(mostFrequent, ++occurrences[std::size_t(number)]);
    for (std::size_t period = 1; period <= 4 && numbers.size() >= 2 * period; ++period) {
        if (hasPeriodicStretch(numbers, period))
            return true;
        if (double(mostFrequent) > 0.6 * double(numbers.size()) / double(period) && hasCoveringRun(numbers, period))
            return true;
    }
    return false;
}

bool isNumberSequence(const QStringList& tokens)
{
    if (tokens.size() < 6)
        return false;
    const auto numbers = std::count_if(tokens.cbegin(), tokens.cend(), isNumberToken);
    return double(numbers) >= 0.7 * double(tokens.size());
}

bool isSubtitleCredit(const QStringList& tokens)
{
    const QString text = tokens.join(u' ');
    for (const QString& prefix : creditPrefixes()) {
        if (text.size() > prefix.size() + 1 && text.startsWith(prefix) && text.at(prefix.size()) == u' '
            && communityNames().contains(text.mid(prefix.size() + 1)))
            return true;
    }
    return false;
}

double normalizedEditDistance(const QString& a, const QString& b)
{
    const QList<uint> leftScalars = a.toUcs4();
    const QList<uint> rightScalars = b.toUcs4();
    const std::span<const uint> left(leftScalars.constData(), std::size_t(leftScalars.size()));
    const std::span<const uint> right(rightScalars.constData(), std::size_t(rightScalars.size()));
    if (left.empty() && right.empty())
        return 0;
    if (left.empty() || right.empty())
        return 1;
    const std::size_t longest = std::max(left.size(), right.size());
    const std::size_t allowance = std::size_t(std::floor(0.2 * double(longest)));
    if (std::max(left.size(), right.size()) - std::min(left.size(), right.size()) > allowance
        || scalarSurplus(left, right) > allowance)
        return 1;

    // Only cells within `allowance` of the diagonal can lead to a distance within it; every
    // other cell stands for "beyond" (allowance + 1).
    const std::size_t beyond = allowance + 1;
    std::vector<std::size_t> previous(right.size() + 1, beyond);
    std::vector<std::size_t> current(right.size() + 1, beyond);
    for (std::size_t j = 0; j <= std::min(right.size(), allowance); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= left.size(); ++i) {
        const std::size_t low = i > allowance ? i - allowance : 1;
        const std::size_t high = std::min(right.size(), i + allowance);
        current[low - 1] = low == 1 ? std::min(i, beyond) : beyond;
        std::size_t rowMinimum = current[low - 1];
        for (std::size_t j = low; j <= high; ++j) {
            const std::size_t substitution = previous[j - 1] + (left[i - 1] == right[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution, beyond});
            rowMinimum = std::min(rowMinimum, current[j]);
        }
        if (high < right.size())
            current[high + 1] = beyond;
        if (rowMinimum > allowance)
            return 1;
        std::swap(previous, current);
    }
    const std::size_t distance = previous[right.size()];
    return distance > allowance ? 1 : double(distance) / double(longest);
}

std::vector<NoiseVerdict> noiseVerdicts(const std::vector<TranscriptSegmentDTO>& segments,
                                        const QStringList& protectedTerms)
{
    std::vector<QStringList> tokens;
    tokens.reserve(segments.size());
    for (const TranscriptSegmentDTO& segment : segments)
        tokens.push_back(searchTokens(segment.text));

    QList<QStringList> protectedRuns;
    for (const QString& term : protectedTerms) {
        QStringList run = searchTokens(term);
        if (!run.isEmpty())
            protectedRuns.append(std::move(run));
    }

    std::vector<bool> isProtected(segments.size(), false);
    std::vector<NoiseVerdict> verdicts;
    verdicts.reserve(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        isProtected[i] = std::any_of(protectedRuns.cbegin(), protectedRuns.cend(),
                                     [&](const QStringList& run) { return containsRun(tokens[i], run); });
        verdicts.push_back(firstVerdict(tokens[i], isProtected[i]));
    }

    // A run is a chain of neighbours each within a few characters of the one before it; from its
    // third line on, the repeats are noise (a line said twice is ordinary speech).
    auto mark = [&](std::size_t index) {
        if (!isProtected[index] && verdicts[index].isSpeech())
            verdicts[index] = NoiseVerdict::noise(NoiseReason::repeatedSegment);
    };
    std::size_t runLength = 1;
    QString previousText = segments.empty() ? QString() : tokens[0].join(u' ');
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const QString text = tokens[i].join(u' ');
        if (text.isEmpty() || normalizedEditDistance(previousText, text) > kRepeatedLineDistance) {
            runLength = 1;
        } else {
            ++runLength;
            if (runLength == 3) {
                mark(i - 1);
                mark(i);
            } else if (runLength > 3) {
                mark(i);
            }
        }
        previousText = text;
    }
    return verdicts;
}

std::vector<TranscriptSegmentDTO> filterNoise(const std::vector<TranscriptSegmentDTO>& segments,
                                              const QStringList& protectedTerms)
{
    const std::vector<NoiseVerdict> verdicts = noiseVerdicts(segments, protectedTerms);
    std::vector<TranscriptSegmentDTO> speech;
    speech.reserve(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (verdicts[i].isSpeech())
            speech.push_back(segments[i]);
    }
    return speech;
}

} // namespace tessaro
