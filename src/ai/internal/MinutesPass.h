#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/PromptSet.h"
#include "store/MeetingEnums.h"

#include <qcoro/qcorotask.h>

#include <expected>
#include <optional>
#include <stop_token>

namespace tessaro {

/// What the minutes request reads of its run.
struct MinutesInputs {
    const DeliverableGenerator* imageGenerator = nullptr; ///< the run's backend with the photos
    FoundationModelsAIService::Prepared prepared;
    const DeliverableGenerator* generator = nullptr; ///< the run's backend
    PromptSet promptSet;
    QString chapteredText;
    QString meetingTitle;
    QString importantAndDecisionMarkers; ///< the block of the important and decision moments marked
    RecordingKind kind = RecordingKind::workMeeting;
    std::optional<QString> languageCode;
    std::stop_token stop;
};

/// The minutes prompt in force with the meeting's title in place of every "{{TITLE}}", then the
/// transcript, the photos' part, the marked moments and the note of talks and lectures.
QString minutesPrompt(const MinutesInputs& inputs, const QString& photoText);

/// The minutes of the run's text: with the photos as images when there are any (their recognized
/// text when they do not fit), asked once more with a reminder when their topics are not written
/// in the meeting's language.
QCoro::Task<std::expected<MinutesDTO, ModelRequestError>> generateMinutes(MinutesInputs inputs);

} // namespace tessaro
