#pragma once

#include "recording/ImportError.h"

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <memory>
#include <optional>

namespace tessaro {

class Meeting;

/// What to import, and the values the new meeting takes from the caller.
struct ImportRequest {
    QString sourcePath;                 ///< a local file path, handed to the decoder as it is
    QString sourceDeviceName;           ///< the computer that imports it
    bool isCallRecording = false;       ///< forces the call title
    std::optional<QDateTime> startedAt; ///< replaces the date read from the file
    std::optional<QString> language;    ///< transcription language; none for automatic
};

/// The written "mic.m4a".
struct ImportedAudio {
    QString path;
    double duration = 0;   ///< seconds
    double sampleRate = 0; ///< Hz
    int channels = 0;

    bool operator==(const ImportedAudio&) const = default;
};

/// A finished import as a value: the new meeting with its one recording and one microphone
/// track, not yet in any store. Built off the GUI thread; `makeMeeting()` turns it into the
/// live records on the GUI thread.
struct ImportedMeeting {
    QUuid meetingID;
    QString title;
    bool titleIsAutomatic = false;
    QDateTime startedAt;
    QDateTime endedAt;
    std::optional<QString> language;
    QUuid recordingID;
    QString sourceDeviceName;
    QUuid trackID;
    QString trackRelativePath; ///< relative to the file store's base folder
    ImportedAudio audio;

    /// A new scheduled in-person `Meeting` holding the recording and its "m4a" microphone track.
    std::shared_ptr<Meeting> makeMeeting() const;
};

using ImportOutcome = std::expected<ImportedMeeting, ImportError>;

/// Turns an audio or video file into a new meeting's "mic.m4a" and records.
class AudioImporter {
public:
    virtual ~AudioImporter() = default;

    /// Imports off the GUI thread. The future reports progress from 0 to 1000 and can be
    /// cancelled; a cancelled import leaves nothing on disk and its future carries no result.
    /// A failed import leaves no folder behind.
    virtual QFuture<ImportOutcome> importFile(const ImportRequest& request) const = 0;

    /// File name extensions the import offers in the file picker (lower case, no dot).
    static QStringList supportedExtensions();
};

class FileStore;

/// The application's importer: FFmpeg decoding into the file store's meeting folders.
std::unique_ptr<AudioImporter> makeAudioImporter(const FileStore& fileStore);

} // namespace tessaro
