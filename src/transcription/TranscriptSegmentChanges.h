#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaro {

class Meeting;
class TranscriptSegment;

/// The user's edit of a segment's text: the text trimmed of spaces and line breaks replaces the
/// old one, and the segment is marked edited, unless it is empty or unchanged. `edited` is never
/// cleared. True when the segment changed. On the store's thread.
bool applyTextEdit(TranscriptSegment& segment, const QString& text);

/// Clears a meeting's transcript translation: the meeting's translation language becomes the
/// minimal identifier of `language` (none without one), every segment with a translation loses
/// it (segments without one are not touched) and `updatedAt` becomes `now`. The caller saves.
void resetTranscriptTranslation(Meeting& meeting, const std::optional<QString>& language, const QDateTime& now);

/// The shortest identifier that names the same language, script and region once likely subtags
/// are added back ("pt-BR" → "pt", "pt-PT" → "pt-PT", "zh-Hant-TW" → "zh-TW"); none for a code
/// that names no language.
std::optional<QString> minimalLanguageIdentifier(const QString& code);

} // namespace tessaro
