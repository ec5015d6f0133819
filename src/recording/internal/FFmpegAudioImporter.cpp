#include "recording/internal/FFmpegAudioImporter.h"

#include "recording/internal/ImportTitle.h"
#include "recording/internal/MediaProbe.h"
#include "recording/internal/RecordingLogging.h"

#include <QFileInfo>
#include <QPromise>
#include <QtConcurrent>

namespace tessaro {

using namespace Qt::StringLiterals;

FFmpegAudioImporter::FFmpegAudioImporter(FileStore fileStore, Clock now)
    : m_fileStore(std::move(fileStore))
    , m_now(std::move(now))
{
}

QFuture<ImportOutcome> FFmpegAudioImporter::importFile(const ImportRequest& request) const
{
    return QtConcurrent::run([importer = *this, request](QPromise<ImportOutcome>& promise) {
        promise.setProgressRange(0, 1000);
        const ImportMonitor monitor{
            [&promise] { return promise.isCanceled(); },
            [&promise](double fraction) { promise.setProgressValue(int(fraction * 1000)); },
        };
        ImportOutcome outcome = importer.run(request, monitor);
        // A future cancelled at the last moment drops the result: then nothing may stay behind.
        const std::optional<QUuid> written = outcome ? std::optional(outcome->meetingID) : std::nullopt;
        if (!promise.addResult(std::move(outcome)) && written) {
            qCInfo(lcRecording) << "Importación cancelada tras terminar; se borra su carpeta";
            (void)importer.m_fileStore.removeDirectory(*written);
        }
    });
}

ImportOutcome FFmpegAudioImporter::run(const ImportRequest& request, const ImportMonitor& monitor) const
{
    const QFileInfo source(request.sourcePath);
    if (!source.isFile() || !source.isReadable())
        return std::unexpected(ImportError{ImportError::Code::noAccess, u"no es un archivo legible"_s});

    const QDateTime startedAt =
        request.startedAt ? *request.startedAt : mediaCreationDate(request.sourcePath).value_or(m_now());
    const ImportTitle title = importTitle(request.sourcePath, request.isCallRecording, startedAt);
    const QUuid meetingID = QUuid::createUuid();
    const auto folder = m_fileStore.directory(meetingID);
    if (!folder)
        return std::unexpected(ImportError{ImportError::Code::storageFailed, folder.error().description()});

    const auto fail = [&](const ImportError& error) -> ImportOutcome {
        qCWarning(lcRecording) << "Importación fallida:" << error.detail;
        if (!m_fileStore.removeDirectory(meetingID))
            qCWarning(lcRecording) << "No se pudo borrar la carpeta de la importación fallida";
        return std::unexpected(error);
    };
    const QString destination = *folder + u"/mic.m4a"_s;
    if (auto converted = AudioTranscoder(request.sourcePath, destination, monitor).run(); !converted)
        return fail(converted.error());
    const auto audio = readImportedAudio(destination);
    if (!audio)
        return fail(audio.error());

    ImportedMeeting meeting;
    meeting.meetingID = meetingID;
    meeting.title = title.title;
    meeting.titleIsAutomatic = title.isAutomatic;
    meeting.startedAt = startedAt;
    meeting.endedAt = startedAt.addMSecs(qRound64(audio->duration * 1000));
    meeting.language = request.language;
    meeting.recordingID = QUuid::createUuid();
    meeting.sourceDeviceName = request.sourceDeviceName;
    meeting.trackID = QUuid::createUuid();
    meeting.trackRelativePath = m_fileStore.relativePath(destination);
    meeting.audio = *audio;
    return meeting;
}

} // namespace tessaro
