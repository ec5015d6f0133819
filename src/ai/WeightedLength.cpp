#include "ai/WeightedLength.h"

#include "platform/Graphemes.h"

namespace tessaro {

bool isWideScalar(char32_t scalar)
{
    return (scalar >= 0x1100 && scalar <= 0x11FF)      // Hangul Jamo
        || (scalar >= 0x2E80 && scalar <= 0x2FDF)      // CJK radicals, Kangxi radicals
        || (scalar >= 0x3000 && scalar <= 0x31FF)      // CJK symbols, kana, Bopomofo, compatibility Jamo
        || (scalar >= 0x3400 && scalar <= 0x4DBF)      // CJK Extension A
        || (scalar >= 0x4E00 && scalar <= 0x9FFF)      // CJK Unified Ideographs
        || (scalar >= 0xAC00 && scalar <= 0xD7AF)      // Hangul syllables
        || (scalar >= 0xF900 && scalar <= 0xFAFF)      // CJK compatibility ideographs
        || (scalar >= 0xFF00 && scalar <= 0xFFEF)      // half-width and full-width forms
        || (scalar >= 0x20000 && scalar <= 0x3134F);   // CJK Extensions B to G and supplement
}

qsizetype wideScalarSurcharge(QStringView text)
{
    qsizetype wide = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t scalar = text[i].unicode();
        if (QChar::isHighSurrogate(scalar) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (isWideScalar(scalar))
            ++wide;
    }
    return 2 * wide;
}

qsizetype characterCount(const QString& text)
{
    return graphemeCount(text);
}

qsizetype weightedLength(const QString& text)
{
    return characterCount(text) + wideScalarSurcharge(text);
}

} // namespace tessaro
