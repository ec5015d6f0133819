#pragma once

#include <QString>
#include <QStringView>

namespace tessaro {

/// A length of text that counts wide scripts more heavily: the characters (grapheme clusters)
/// plus 2 for every code point of Hangul Jamo, CJK radicals and symbols, kana, CJK ideographs,
/// Hangul syllables, compatibility ideographs and full-width forms. The measure of every prompt
/// budget and of transcript chunking.
qsizetype weightedLength(const QString& text);

/// The characters (grapheme clusters) of the text.
qsizetype characterCount(const QString& text);

/// True for a code point of the wide East Asian ranges that weigh 2 extra in `weightedLength`.
bool isWideScalar(char32_t scalar);

/// 2 for every wide code point of the text (0 for an empty text).
qsizetype wideScalarSurcharge(QStringView text);

} // namespace tessaro
