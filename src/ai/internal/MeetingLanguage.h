#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableRecords.h"
#include "ai/GuidedRecords.h"
#include "ai/internal/SecondAttempt.h"

#include <qcoro/qcorotask.h>

#include <QStringList>

#include <expected>
#include <functional>
#include <optional>
#include <vector>

// The check that a pass's result is written in the meeting's language, and the one retry with a
// reminder that a result in another language earns. The model drifts into the language of the
// notes it reads (English notes of a Spanish meeting, say); the reminder pulls it back.

namespace tessaro {

// The texts of a result that the check reads, in order; the rest of the result (names, resources,
// the minutes' title and decisions) may legitimately stay in another language.

/// Each topic's title, then each of its points.
QStringList meetingLanguageTexts(const MinutesDTO& minutes);
/// One text per chapter: its label, ": " and its detail.
QStringList meetingLanguageTexts(const std::vector<TimelineEntryDTO>& chapters);
/// Every key idea, then every thing to apply.
QStringList meetingLanguageTexts(const TakeawaysDTO& takeaways);
QStringList meetingLanguageTexts(const GenTakeaways& takeaways);

/// Whether `texts` count as written in the meeting's language: those with content, joined, are
/// not confidently in another language, and at most a quarter of them, among those of four words
/// or more, are on their own. Always true without a meeting language or without content.
bool isInMeetingLanguage(const QStringList& texts, const std::optional<QString>& languageCode);

/// How many of `texts` have content, are not confidently in another language and do not look cut
/// off: the better of two results scores higher.
int meetingLanguageScore(const QStringList& texts, const std::optional<QString>& languageCode);

/// The sentence appended to a pass's own prompt when its result is asked again in the meeting's
/// language.
QString meetingLanguageReminder(const std::optional<QString>& languageCode);

/// Logs why the retry in the meeting's language kept the first result.
void logMeetingLanguageRetryFailed(const ModelRequestError& error);
void logMeetingLanguageRetryNotBetter();

/// `first` when its texts are in the meeting's language; otherwise the result of `retry` (the
/// pass's request again, with the reminder) when that one is in the meeting's language and scores
/// at least as well, else `first`. A failed retry keeps `first`, unless `endsPass` says the
/// failure ends the pass, which then ends with it.
template <class T>
QCoro::Task<std::expected<T, ModelRequestError>>
enforceMeetingLanguage(T first, std::optional<QString> languageCode,
                       std::function<QCoro::Task<std::expected<T, ModelRequestError>>()> retry)
{
    const QStringList firstTexts = meetingLanguageTexts(first);
    if (isInMeetingLanguage(firstTexts, languageCode))
        co_return first;
    auto second = co_await retry();
    if (!second) {
        if (endsPass(second.error()))
            co_return std::unexpected(std::move(second.error()));
        logMeetingLanguageRetryFailed(second.error());
        co_return first;
    }
    const QStringList secondTexts = meetingLanguageTexts(*second);
    if (isInMeetingLanguage(secondTexts, languageCode)
        && meetingLanguageScore(secondTexts, languageCode) >= meetingLanguageScore(firstTexts, languageCode))
        co_return std::move(*second);
    logMeetingLanguageRetryNotBetter();
    co_return first;
}

} // namespace tessaro
