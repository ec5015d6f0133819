#pragma once

#include "processing/PipelineError.h"
#include "store/FileStore.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"
#include "transcription/SpeechLocale.h"
#include "transcription/SpokenLanguageDetector.h"
#include "transcription/TranscriptionError.h"
#include "transcription/TranscriptionService.h"

#include <qcoro/qcorotask.h>
#include <QDateTime>
#include <QSettings>
#include <QStringList>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tessaro {

/// Turns the audio of a meeting's latest recording into one time-ordered transcript: settles the
/// language, transcribes every captured track with the personal vocabulary, puts the tracks of a
/// silence-trimmed companion recording back on the original timeline and merges them. Lives on
/// the GUI thread; the engines work off it.
class TranscriptionStage {
public:
    /// What the language choice reads of this computer.
    struct LanguageEnvironment {
        SpeechLocale deviceLocale;
        QStringList preferredLanguages;  ///< the user's languages, most preferred first
        int maximumReservedLocales = 0;  ///< of the speech asset inventory
    };

    /// The services the stage calls; each must outlive the work the stage starts.
    struct Services {
        TranscriptionService* transcription = nullptr;
        SpokenLanguageDetecting* languageDetector = nullptr;
        FileStore files;
        PersistenceStore* store = nullptr; ///< the personal vocabulary and the language saves
        QSettings* defaults = nullptr;     ///< "transcriptionLanguage" and the regional variants
        LanguageEnvironment environment;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };

    /// The stage's value, or the error that ended it: `RequestCancelled` when the run was
    /// cancelled (nothing to record as a failure), else the transcription error.
    template <class T>
    using Result = std::expected<T, PipelineError>;

    /// The progress report of track `index` of `count`, asked for on the GUI thread before the
    /// track starts; the engine calls what it gives on its own thread.
    using TrackProgress = std::function<TranscriptionService::Progress(int index, int count)>;

    explicit TranscriptionStage(Services services);

    /// The transcript of the meeting's latest recording, ordered by start and then end (equal
    /// segments keep track order). Stores the chosen language on the meeting. A meeting without
    /// recording fails with `audioUnreadable` "The meeting has no recording."; a recording with
    /// only a mixdown gives no segments. A failing track ends the stage with its error and
    /// drops what earlier tracks gave; a stop ends it before the next track.
    QCoro::Task<Result<std::vector<TranscriptSegmentDTO>>> transcribe(std::shared_ptr<Meeting> meeting,
                                                                      std::stop_token stop, TrackProgress progress);

    /// The locale the meeting's tracks are transcribed in: the meeting's own language, else the
    /// "transcriptionLanguage" setting when it names a language (stored on the meeting), else the
    /// language detected in the tracks' existing files among a few candidates (stored with its
    /// source, detected or fallback). A stop during detection stores nothing.
    QCoro::Task<Result<SpeechLocale>> transcriptionLocale(std::shared_ptr<Meeting> meeting,
                                                          std::vector<std::shared_ptr<AudioTrack>> tracks,
                                                          std::stop_token stop);

    /// True when a meeting without transcript has recorded tracks whose audio is not on this
    /// computer (it was recorded elsewhere and its files have not arrived): the run leaves it be.
    static bool awaitsLocalAudio(const Meeting& meeting, const FileStore& files);

private:
    QCoro::Task<Result<SpeechLocale>> detectedLocale(std::shared_ptr<Meeting> meeting,
                                                     std::vector<std::shared_ptr<AudioTrack>> tracks,
                                                     std::stop_token stop);
    void saveQuietly();

    const Services m_services;
};

} // namespace tessaro
