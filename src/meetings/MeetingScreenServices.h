#pragma once

#include "meetings/MeetingActionServices.h"
#include "meetingviews/MixingPlaybackEngine.h"
#include "processing/PipelineErrorDetail.h"
#include "store/FileStore.h"
#include "store/PersistenceStore.h"

#include <QDateTime>
#include <QUuid>

#include <functional>
#include <optional>

namespace tessaro {

class InterviewDocumentService;
class LanguageCapabilities;
class MeetingMemoryService;
class ProcessingCoordinator;

/// The one-shot request, kept by the application, to open the questions of one meeting.
struct MeetingAskRequest {
    /// The meeting whose questions should open; none when nothing was asked.
    std::function<std::optional<QUuid>()> pending = [] { return std::optional<QUuid>(); };
    /// The request was acted on.
    std::function<void()> clear = [] {};
};

/// What the meeting screens work with, handed over by the application when it builds a screen.
/// The services outlive every screen.
struct MeetingScreenServices {
    /// The store and files; every other service is set afterwards where the build has it.
    MeetingScreenServices(PersistenceStore& store, FileStore fileStore)
        : store(store)
        , fileStore(std::move(fileStore))
    {
    }

    PersistenceStore& store;
    FileStore fileStore;
    /// The processing pipeline; none in builds without it.
    ProcessingCoordinator* processing = nullptr;
    /// The memory across meetings (related meetings, search); none until the application has one.
    MeetingMemoryService* memory = nullptr;
    /// Writes the interview document of an interview on this computer; none in builds without the language model.
    InterviewDocumentService* interviewDocuments = nullptr;
    /// What this computer can transcribe, for the re-transcription sheet; none in builds without it.
    LanguageCapabilities* languageCapabilities = nullptr;
    /// The program and system named in copied error reports.
    DiagnosticEnvironment diagnostics;
    MeetingAskRequest askRequest;
    /// Exports, translation and calendar writes of the actions on the whole meeting.
    MeetingActionServices actions;
    /// Makes the engine a screen's player plays through; the sound device unless a test says otherwise.
    std::function<std::unique_ptr<PlaybackEngine>()> makePlaybackEngine = [] {
        return std::make_unique<MixingPlaybackEngine>();
    };
    /// The clock that stamps edits.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

} // namespace tessaro
