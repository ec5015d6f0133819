#include "recording/KeywordMarkers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <map>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString collapseWhitespace(const QString& text)
{
    return text.split(QRegularExpression(uR"(\s+)"_s), Qt::SkipEmptyParts).join(u' ');
}

QString leftGraphemes(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count)
            return text.left(finder.position());
    }
    return text;
}

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

/// True when `keyword` occurs in `text` with no letter or digit directly before or after it.
bool containsWord(const QList<uint>& text, const QList<uint>& keyword)
{
    if (keyword.isEmpty())
        return false;
    auto from = text.begin();
    while (true) {
        const auto match = std::search(from, text.end(), keyword.begin(), keyword.end());
        if (match == text.end())
            return false;
        const auto after = match + keyword.size();
        const bool boundaryBefore = match == text.begin() || !isWordCharacter(*(match - 1));
        const bool boundaryAfter = after == text.end() || !isWordCharacter(*after);
        if (boundaryBefore && boundaryAfter)
            return true;
        from = match + 1;
    }
}

} // namespace

QString AutoMarkerKeywords::fold(const QString& text)
{
    // Compatibility decomposition maps full-width forms to their plain letters and splits
    // accents off, so that dropping the marks and folding case leaves the bare word.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}

QStringList AutoMarkerKeywords::keywords() const
{
    const QString organization = QCoreApplication::organizationName();
    QSettings settings = suiteName && !suiteName->isEmpty() ? QSettings(organization, *suiteName) : QSettings();
    const QVariant stored = settings.value(u"autoMarkerKeywords"_s);
    if (stored.typeId() != QMetaType::QStringList && stored.typeId() != QMetaType::QVariantList)
        return {};
    QStringList raw;
    for (const QVariant& entry : stored.toList()) {
        if (entry.typeId() != QMetaType::QString)
            return {};
        raw << entry.toString();
    }
    return normalize(raw);
}

QStringList AutoMarkerKeywords::normalize(const QStringList& raw)
{
    QStringList kept;
    QStringList keptFolded;
    for (const QString& entry : raw) {
        const QString keyword = leftGraphemes(collapseWhitespace(entry), maximumLength);
        if (keyword.isEmpty())
            continue;
        const QString folded = fold(keyword);
        if (keptFolded.contains(folded))
            continue;
        kept << keyword;
        keptFolded << folded;
        if (kept.size() == maximumCount)
            break;
    }
    return kept;
}

std::vector<AutoMarker> AutoMarkerKeywords::detect(const QStringList& keywords,
                                                   const std::vector<TranscriptLine>& segments, double repeatInterval)
{
    const QStringList normalized = normalize(keywords);
    if (normalized.isEmpty())
        return {};
    std::vector<QList<uint>> folded;
    for (const QString& keyword : normalized)
        folded.push_back(fold(keyword).toUcs4());

    std::vector<const TranscriptLine*> ordered;
    for (const TranscriptLine& segment : segments)
        ordered.push_back(&segment);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TranscriptLine* a, const TranscriptLine* b) { return a->start < b->start; });

    std::map<qsizetype, double> lastMarked;
    std::vector<AutoMarker> markers;
    for (const TranscriptLine* segment : ordered) {
        const QList<uint> text = fold(segment->text).toUcs4();
        for (qsizetype i = 0; i < normalized.size(); ++i) {
            if (!containsWord(text, folded[std::size_t(i)]))
                continue;
            const auto last = lastMarked.find(i);
            if (last != lastMarked.end() && segment->start - last->second < repeatInterval)
                continue;
            lastMarked[i] = segment->start;
            markers.push_back(AutoMarker{segment->start, u"important"_s, u"keyword"_s, normalized[i]});
        }
    }
    return markers;
}

} // namespace tessaro
