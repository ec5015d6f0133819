#include "transcription/TranscriptSegmentChanges.h"

#include "store/Meeting.h"
#include "store/TranscriptSegment.h"

#include <QLocale>
#include <QStringList>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// QLocale fills in likely script and region, which is what comparing minimal forms needs.
bool sameMaximised(const QLocale& a, const QLocale& b)
{
    return a.language() == b.language() && a.script() == b.script() && a.territory() == b.territory();
}

} // namespace

bool applyTextEdit(TranscriptSegment& segment, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == segment.text)
        return false;
    segment.set(&TranscriptSegment::text, trimmed);
    segment.set(&TranscriptSegment::edited, true);
    return true;
}

void resetTranscriptTranslation(Meeting& meeting, const std::optional<QString>& language, const QDateTime& now)
{
    meeting.set(&Meeting::transcriptTranslationLanguage,
                language ? minimalLanguageIdentifier(*language) : std::nullopt);
    for (const auto& segment : meeting.segments())
        segment->set(&TranscriptSegment::translatedText, QString());
    meeting.set(&Meeting::updatedAt, now);
}

std::optional<QString> minimalLanguageIdentifier(const QString& code)
{
    const QLocale full(code);
    if (full.language() == QLocale::C || full.language() == QLocale::AnyLanguage)
        return std::nullopt;
    const QString language = QLocale::languageToCode(full.language());
    const QString region = QLocale::territoryToCode(full.territory());
    const QString script = QLocale::scriptToCode(full.script());
    for (const QString& candidate : QStringList{language, language + u'-' + region, language + u'-' + script}) {
        if (sameMaximised(QLocale(candidate), full))
            return candidate;
    }
    return language + u'-' + script + u'-' + region;
}

} // namespace tessaro
