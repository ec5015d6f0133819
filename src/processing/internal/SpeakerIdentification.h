#pragma once

#include "speakers/SpeakerDiarization.h"
#include "speakers/SpeakerDiarizationService.h"
#include "store/FileStore.h"

#include <QUuid>

#include <qcoro/qcorotask.h>

#include <expected>
#include <optional>
#include <stop_token>

namespace tessaro {

class Meeting;

/// The hints of the companion device's preprocessing file in the meeting's folder; none when
/// there is no file or it cannot be read.
std::optional<DiarizationHints> watchDiarizationHints(const FileStore& fileStore, const QUuid& meetingID);

/// Gives every transcript segment, taken in order of start, the diarized speaker of its span
/// (at least two speakers, else 0 for all); writes only the segments whose speaker changes.
void applyDiarizedSpeakers(Meeting& meeting, const SpeakerDiarizationResult& result);

/// Runs the diarizer on a worker thread and resumes on the calling thread with its answer. The
/// diarizer must outlive the work, which ends soon after `stop` is requested.
QCoro::Task<std::expected<SpeakerDiarizationResult, SpeakerDiarizationError>>
diarizeOffThread(const SpeakerDiarizationService& diarizer, QString audioPath, std::optional<DiarizationHints> hints,
                 std::stop_token stop);

} // namespace tessaro
