#pragma once

#include "store/FileStore.h"
#include "store/Meeting.h"

#include <QUuid>

#include <memory>

namespace tessaro {

/// Runs the processing pipeline of meetings: transcription, speakers and deliverables.
class MeetingProcessor {
public:
    virtual ~MeetingProcessor() = default;

    /// True while a processing run of the meeting is going on.
    virtual bool isProcessing(const QUuid& meetingID) const = 0;
    /// Starts processing the meeting unless a run of it is going on; returns at once. The run
    /// reads the meeting from the store by its identifier and works on value snapshots, never
    /// on the live records of the GUI thread.
    virtual void process(const QUuid& meetingID) = 0;
    /// Stops the meeting's run, if any.
    virtual void cancel(const QUuid& meetingID) = 0;
};

/// True when the meeting's last recording (by start) has an audio track whose file exists.
bool hasLocalAudio(const Meeting& meeting, const FileStore& fileStore);

} // namespace tessaro
