#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tessaro {

struct MeetingTranslation;
class Meeting;
class MeetingMarker;
class TranscriptSegment;

/// One entry of the transcript tab, in reading order: a marked moment or a line.
struct TranscriptRow {
    enum class Kind { marker, line };
    Kind kind = Kind::line;
    std::shared_ptr<MeetingMarker> marker;     ///< for a marker
    std::shared_ptr<TranscriptSegment> segment; ///< for a line

    bool showsSpeaker = false;  ///< first line, or the speaker changed from the line before
    bool showsAsMe = false;     ///< the line's diarized speaker is the user, without a saved name
    QString detectedSpeaker;    ///< the diarized speaker's name; empty without one
    bool isPossibleNoise = false;
    QString translation;        ///< the inline translation shown under the text; empty for none
    QString text;               ///< a line's text as shown: translated while the meeting's translation shows
};

/// How the transcript tab lays a meeting out.
struct TranscriptLayoutOptions {
    QStringList protectedTerms;     ///< vocabulary terms that are never noise
    bool showsInlineTranslation = false;
    /// The translation of the whole meeting shown in place of the stored texts; none for those.
    const MeetingTranslation* translation = nullptr;
};

/// The lines in time order (stable), each preceded by the markers placed before it (a marker
/// goes before the first line ending at or after it), then the markers after every line.
std::vector<TranscriptRow> transcriptRows(const Meeting& meeting, const TranscriptLayoutOptions& options);

/// Whether segments show their stored translation inline: no whole-meeting translation is
/// displayed, the preference is on and the meeting has a transcript translation language.
bool showsInlineTranslation(const Meeting& meeting, bool wholeMeetingTranslationShown, bool preferenceOn);

} // namespace tessaro
