#include "recording/internal/MediaProbe.h"

#include "platform/FFmpegHandles.h"
#include "recording/internal/RecordingLogging.h"

#include <QFileInfo>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

std::optional<QDateTime> taggedCreationTime(const AVDictionary* metadata)
{
    const AVDictionaryEntry* entry = av_dict_get(metadata, "creation_time", nullptr, 0);
    if (!entry)
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(QString::fromUtf8(entry->value), Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

} // namespace

std::optional<QDateTime> mediaCreationDate(const QString& path)
{
    int error = 0;
    if (const InputFormat input = openMediaFile(path, &error)) {
        if (auto date = taggedCreationTime(input->metadata))
            return date;
        for (unsigned i = 0; i < input->nb_streams; ++i) {
            if (auto date = taggedCreationTime(input->streams[i]->metadata))
                return date;
        }
    }
    const QDateTime born = QFileInfo(path).birthTime();
    if (!born.isValid())
        return std::nullopt;
    return born.toUTC();
}

std::expected<ImportedAudio, ImportError> readImportedAudio(const QString& path)
{
    int error = 0;
    const InputFormat input = openMediaFile(path, &error);
    const int index = input ? av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) : -1;
    if (index < 0)
        return std::unexpected(ImportError{ImportError::Code::storageFailed,
                                           u"no se pudo releer mic.m4a: "_s + ffmpegErrorText(error)});
    const AVStream* stream = input->streams[index];
    ImportedAudio audio;
    audio.path = path;
    audio.sampleRate = stream->codecpar->sample_rate;
    audio.channels = stream->codecpar->ch_layout.nb_channels;
    if (stream->duration != AV_NOPTS_VALUE)
        audio.duration = double(stream->duration) * av_q2d(stream->time_base);
    else if (input->duration != AV_NOPTS_VALUE)
        audio.duration = double(input->duration) / AV_TIME_BASE;
    if (audio.sampleRate <= 0 || audio.duration < 1.0) {
        QFile::remove(path);
        return std::unexpected(ImportError{ImportError::Code::empty,
                                           u"audio demasiado corto: %1 s"_s.arg(audio.duration)});
    }
    return audio;
}

} // namespace tessaro
