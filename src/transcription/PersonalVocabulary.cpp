#include "transcription/PersonalVocabulary.h"

#include "store/ModelContext.h"
#include "store/VocabularyTerm.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The preamble that introduces the vocabulary in a prompt; its length comes off the budget.
constexpr QStringView kPromptVocabularyPreamble =
    u"Spellings to respect (the user's personal vocabulary: names, companies and terms). When one of them is "
    u"mentioned, even if the transcript spells it differently, write it exactly as listed here. Never add a term "
    u"that was not mentioned:";
constexpr qsizetype kPromptVocabularyCharacters = 1200;
constexpr std::size_t kPromptVocabularyEntries = 60;
constexpr qsizetype kPromptVocabularyHintCharacters = 40;

/// User-perceived characters (grapheme clusters).
qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

/// The text when it has at most `limit` characters, else its first `limit` − 1 and "…".
QString leftCharacters(const QString& text, qsizetype limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype cutBeforeLast = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (++count == limit - 1)
            cutBeforeLast = end;
        if (count > limit)
            return text.left(cutBeforeLast) + u'…';
    }
    return text;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

/// Lines joined with single spaces (empty lines vanish), then spaces and tabs trimmed.
QString joinedAndTrimmed(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text.at(i))) {
            if (i > start)
                lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return lines.join(u' ').trimmed();
}

} // namespace

std::vector<VocabularyEntry> VocabularyEntry::cleaned(const std::vector<VocabularyEntry>& entries)
{
    std::vector<VocabularyEntry> result;
    result.reserve(entries.size());
    QSet<QString> seen;
    for (const VocabularyEntry& entry : entries) {
        QString term = joinedAndTrimmed(entry.term);
        if (term.isEmpty())
            continue;
        const QString key = term.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        std::optional<QString> hint;
        if (entry.hint) {
            QString cleanedHint = joinedAndTrimmed(*entry.hint);
            if (!cleanedHint.isEmpty())
                hint = std::move(cleanedHint);
        }
        result.push_back({std::move(term), std::move(hint)});
    }
    return result;
}

void PrintTo(const VocabularyEntry& entry, std::ostream* out)
{
    *out << entry.term.toStdString();
    if (entry.hint)
        *out << " (" << entry.hint->toStdString() << ')';
}

std::vector<std::shared_ptr<VocabularyTerm>> fetchVocabularyTerms(ModelContext& context)
{
    auto terms = context.fetch<VocabularyTerm>({{}, {{u"createdAt"_s, true}}, std::nullopt});
    if (!terms)
        return {};
    // Qt's collator for the C locale compares code units and ignores numeric mode.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(terms->begin(), terms->end(), [&](const auto& a, const auto& b) {
        if (a->createdAt != b->createdAt)
            return a->createdAt < b->createdAt;
        return collator.compare(a->term, b->term) < 0;
    });
    return std::move(*terms);
}

std::vector<VocabularyEntry> fetchVocabularyEntries(ModelContext* context)
{
    if (!context)
        return {};
    std::vector<VocabularyEntry> entries;
    for (const auto& term : fetchVocabularyTerms(*context))
        entries.push_back({term->term, term->hint});
    return VocabularyEntry::cleaned(entries);
}

std::vector<VocabularyEntry> promptVocabulary(const std::vector<VocabularyEntry>& entries)
{
    std::vector<VocabularyEntry> cleaned = VocabularyEntry::cleaned(entries);
    if (cleaned.size() > kPromptVocabularyEntries)
        cleaned.resize(kPromptVocabularyEntries);
    qsizetype budget = kPromptVocabularyCharacters - characterCount(kPromptVocabularyPreamble);
    std::vector<VocabularyEntry> chosen;
    for (VocabularyEntry& entry : cleaned) {
        const qsizetype cost = characterCount(promptVocabularyLine(entry)) + 1;
        if (cost > budget)
            continue;
        budget -= cost;
        chosen.push_back(std::move(entry));
    }
    return chosen;
}

QString promptVocabularyHeader()
{
    return kPromptVocabularyPreamble.toString();
}

QString promptVocabularyLine(const VocabularyEntry& entry)
{
    QString line = u"- "_s + entry.term;
    if (entry.hint && !entry.hint->isEmpty())
        line += u" ("_s + leftCharacters(*entry.hint, kPromptVocabularyHintCharacters) + u')';
    return line;
}

} // namespace tessaro
