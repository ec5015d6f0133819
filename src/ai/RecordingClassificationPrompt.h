#pragma once

#include <QString>

#include <optional>

// The three texts of the request that asks what kind of event a recording is: a sample of the
// transcript that fits a small budget, the instructions (with the user's context notes) and the
// prompt with the duration and the number of speakers. Stateless; any thread.

namespace tessaro::AIPrompts {

/// The whole transcript when its weighted length is at most 3600; otherwise its beginning,
/// middle and end, 1200 characters each (each cut to a weighted length of 1200), joined with
/// "\n[…]\n".
QString classificationSample(const QString& transcript);

/// Instructions of the classification conversation; trimmed context notes, when any remain,
/// follow as text the model must not take for the transcript.
QString classificationInstructions(const std::optional<QString>& context);

/// The classification prompt around `transcript` (the sample), with the duration in seconds when
/// known and the number of different speakers (0 says nothing about them).
QString recordingKindPrompt(const QString& transcript, std::optional<double> duration, int speakerCount);

} // namespace tessaro::AIPrompts
