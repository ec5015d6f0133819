#pragma once

#include "store/FileStore.h"
#include "store/Meeting.h"

#include <QDateTime>
#include <QUuid>

#include <memory>

namespace tessaro {

/// Completes a meeting that an earlier run left recording or paused, from the audio in its
/// folder: every track it names and every captured track file ("*.caf") it does not name yet is
/// measured, its open recording (made when it has none) takes the new files and the length of
/// its longest track, and the meeting ends as a stopped recording does, waiting for
/// transcription. False, with nothing changed, when its folder holds no audio at all.
bool completeInterruptedRecording(Meeting& meeting, const FileStore& fileStore, const QDateTime& now);

/// A new meeting for a folder of the file store that no meeting names (a lost or replaced
/// library): identified by the folder, titled after its date, with one recording of the
/// captured tracks in it, waiting for transcription. Null when the folder holds no captured audio.
std::shared_ptr<Meeting> meetingForOrphanFolder(const QUuid& id, const FileStore& fileStore, const QDateTime& now);

} // namespace tessaro
