#include "transcription/TextFolding.h"


namespace tessaro {

namespace {

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString foldedText(const QString& text)
{
    // Most transcript text is plain ASCII: lowering it is the whole fold.
    if (isAscii(text))
        return text.toLower();
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    ScalarIterator it(decomposed);
    while (it.hasNext()) {
        const char32_t c = it.next();
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        if (QChar::requiresSurrogates(c)) {
            stripped.append(QChar(QChar::highSurrogate(c)));
            stripped.append(QChar(QChar::lowSurrogate(c)));
        } else {
            stripped.append(QChar(c));
        }
    }
    // Recomposing keeps syllabic scripts (Hangul) in their usual form; folding again catches
    // letters whose case form only appears once their marks are gone.
    QString folded = stripped.normalized(QString::NormalizationForm_C).toCaseFolded();
    // Qt folds case one unit to one unit; the sharp s is the full fold that our languages meet.
    folded.replace(u'ß', QStringLiteral("ss"));
    return folded;
}

bool isAlphanumeric(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

} // namespace tessaro
