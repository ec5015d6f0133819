#pragma once

#include "ai/MarkedMomentGroups.h"
#include "ai/MarkerHint.h"
#include "ai/PromptKind.h"
#include "ai/PromptLanguage.h"
#include "ai/TranscriptGrounding.h"
#include "store/MeetingEnums.h"

#include <QString>

#include <optional>
#include <vector>

// The English prompts of the deliverable passes. The fixed texts are resource files read once, at
// first use; the functions put the run's values into them. `language` is a locale identifier of
// the language to write in (see `languageName`); the transcript always comes last, unchanged.
// Pure functions; any thread.

namespace tessaro::AIPrompts {

/// Reads every prompt text from the application's resources (once; later calls do nothing). The
/// application calls it at start-up; a text that cannot be read ends the process there.
void loadPromptTexts();

/// Words of a title at most, as the title prompt asks.
inline constexpr int titleWordLimit = 6;

/// "Only use information that is explicitly in the transcript. Never invent anything. Return an
/// empty list if there is nothing."
const QString& groundingSentence();
/// ", with the correct official spelling of products and technologies. "
const QString& spellingClause();

/// The built-in editable prompt of a kind, translated under "prompt.default.<kind>" when the
/// application has a translation, else in English. The minutes prompt holds "{{TITLE}}" where the
/// meeting's title goes.
QString defaultPrompt(PromptKind kind);

/// The kind as prompts name it: "work meeting", "talk or presentation", "interview",
/// "class or lecture", "one-on-one call".
QString promptPhrase(RecordingKind kind);

/// Part `index` + 1 of `count` of a long transcript: the notes to take of it, then the chunk.
QString chunkNotesPrompt(const QString& chunk, int index, int count);

/// Open questions, risks and people mentioned; for a talk or lecture, without audience questions.
QString insightsPrompt(const QString& transcript, const std::optional<QString>& language, RecordingKind kind);

/// For a talk or lecture, the note after the minutes prompt to follow the parts of the talk; empty
/// otherwise.
QString minutesKindNote(RecordingKind kind);

/// For a talk or lecture, the note that nothing was decided or assigned; empty otherwise.
QString presentationNote(RecordingKind kind);

/// Key ideas, things to apply and resources mentioned of a talk.
QString takeawaysPrompt(const QString& transcript, const std::optional<QString>& language, RecordingKind kind);

/// Next meetings, deadlines and things to check on later.
QString followUpsPrompt(const QString& transcript, const std::optional<QString>& language);

/// Up to 5 important sentences copied word for word.
QString quotesPrompt(const QString& transcript);

/// Chapters of the recording, as many as `chapterCountRange(duration)` asks, with the duration
/// (seconds) when known.
QString chaptersPrompt(const QString& transcript, const std::optional<QString>& language,
                       std::optional<double> duration, RecordingKind kind);

/// The text with the chapter list before it ("[mm:ss] title: detail" per chapter, up to 2000
/// characters, stopping at the first chapter that does not fit); the text alone without chapters.
QString chapterListBlock(const std::vector<ValidTimelineEntry>& chapters, const QString& transcript);

/// 4 to 8 key points in chronological order, each with its time.
QString keyPointsPrompt(const QString& transcript, const std::optional<QString>& language, RecordingKind kind);

/// A title of at most 6 words.
QString titlePrompt(const QString& transcript, const std::optional<QString>& language);

/// Appended to the title prompt on the second attempt when the first title was too long.
const QString& titleWordLimitReminder();

/// One moment of a marked-moments prompt, numbered `firstNumber` + `index`: its marks with times,
/// kinds and notes, then the transcript around it.
QString markedMomentBlock(int index, const std::vector<MarkerHint>& markers, const QString& excerpt,
                          int firstNumber);

/// The explanations asked for a batch of groups, numbered from `firstNumber` (the number is the
/// explanation's id).
QString markedMomentsPrompt(const std::vector<MarkedMomentGroup>& groups, int firstNumber,
                            const std::optional<QString>& language);

} // namespace tessaro::AIPrompts
