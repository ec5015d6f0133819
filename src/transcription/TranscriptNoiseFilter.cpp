#include "transcription/TranscriptNoiseFilter.h"

#include "transcription/SearchTokens.h"
#include "transcription/TextFolding.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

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

bool hasPeriodicStretch(const QStringList& tokens, qsizetype period)
{
    qsizetype equalRun = 0;
    for (qsizetype j = 0; j + period < tokens.size(); ++j) {
        equalRun = tokens[j] == tokens[j + period] ? equalRun + 1 : 0;
        if (equalRun >= 3 * period)
            return true;
    }
    return false;
}

bool hasCoveringRun(const QStringList& tokens, qsizetype period)
{
    const qsizetype n = tokens.size();
    QHash<QString, QList<qsizetype>> starts;
    for (qsizetype i = 0; i + period <= n; ++i)
        starts[QStringList(tokens.mid(i, period)).join(QChar(0x1F))].append(i);
    for (const QList<qsizetype>& positions : std::as_const(starts)) {
        if (positions.size() < 2)
            continue;
        // Occurrences may overlap: count each covered position once.
        qsizetype covered = 0;
        qsizetype coveredUntil = 0;
        for (const qsizetype start : positions) {
            const qsizetype from = std::max(start, coveredUntil);
            covered += std::max<qsizetype>(0, start + period - from);
            coveredUntil = std::max(coveredUntil, start + period);
        }
        if (double(covered) / double(n) > 0.6)
            return true;
    }
    return false;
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
    for (qsizetype period = 1; period <= 4 && tokens.size() >= 2 * period; ++period) {
        if (hasPeriodicStretch(tokens, period) || hasCoveringRun(tokens, period))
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
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    if (left.isEmpty() && right.isEmpty())
        return 0;
    if (left.isEmpty() || right.isEmpty())
        return 1;
    const qsizetype longest = std::max(left.size(), right.size());
    const qsizetype allowance = qsizetype(std::floor(0.2 * double(longest)));
    if (std::abs(left.size() - right.size()) > allowance)
        return 1;

    QList<qsizetype> previous(right.size() + 1);
    QList<qsizetype> current(right.size() + 1);
    for (qsizetype j = 0; j <= right.size(); ++j)
        previous[j] = j;
    for (qsizetype i = 1; i <= left.size(); ++i) {
        current[0] = i;
        qsizetype rowMinimum = current[0];
        for (qsizetype j = 1; j <= right.size(); ++j) {
            const qsizetype substitution = previous[j - 1] + (left[i - 1] == right[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            rowMinimum = std::min(rowMinimum, current[j]);
        }
        if (rowMinimum > allowance)
            return 1;
        std::swap(previous, current);
    }
    return double(previous[right.size()]) / double(longest);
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
