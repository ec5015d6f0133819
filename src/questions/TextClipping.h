#pragma once

#include <QString>

namespace tessaro {

// One-line clipping of texts put into prompts and short answers. Lengths count user-perceived
// characters (extended grapheme clusters); the ellipsis "…" counts as one.

/// The text on one line (line breaks of every kind become single spaces, empty lines vanish,
/// spaces and tabs trimmed at both ends), cut to its first `limit` − 1 characters followed by "…"
/// when it is longer than `limit`. With the largest limit it only collapses the text.
QString collapsedAndClipped(const QString& text, qsizetype limit);

/// The text unchanged when it has at most `limit` characters; otherwise cut at the last
/// whitespace within its first `limit` − 1 characters, trimmed of whitespace and punctuation and
/// followed by "…". A limit of 1 gives the first character alone, a smaller limit nothing.
QString clippedAtWord(const QString& text, qsizetype limit);

} // namespace tessaro
