#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The fixed texts of questions and answers about meetings: the instructions of a question across
// meetings and of the action assistant, the second-person rule, the name of the user-name
// setting, the block of document excerpts, the sources heading and the fixed answers shown when
// there is nothing to answer from. Localized pieces exist for the fifteen answer languages
// besides English and are chosen by the language's key; any other language reads English.
// Stateless; any thread.

namespace tessaro::AIPrompts {

/// Instructions of a question across the user's meetings. `today` is written as its date in the
/// local time zone; `maxCharacters`, when given, adds the rule that limits the answer's length.
QString askInstructions(const std::optional<QString>& language, const std::optional<QString>& userName,
                        const QDateTime& today, bool citesDocuments, std::optional<int> maxCharacters);

/// Instructions of a request about tasks, follow-ups and decisions.
QString actionAssistantInstructions(const std::optional<QString>& language, const std::optional<QString>& userName,
                                    const QDateTime& today);

/// The sentence that has the model address the person asking in the second person.
QString secondPersonRule(const std::optional<QString>& language);

/// The localized name of the setting in which the user enters their name; "Your name" for
/// English and every language outside the answer languages.
QString nameSettingLabel(const std::optional<QString>& language);

/// The block that introduces document excerpts before the question; empty for no excerpts.
QString documentExcerptsBlock(const QString& excerpts);

/// The heading word of the sources line under an answer.
QString sourcesHeading(const std::optional<QString>& language);

/// The fixed answer when no processed meeting can be used.
QString noProcessedMeetingsAnswer(const std::optional<QString>& language, bool inPeriod);

/// The fixed answer when no pending task or follow-up exists.
QString noPendingTasksAnswer(const std::optional<QString>& language, bool inPeriod);

} // namespace tessaro::AIPrompts
