#include "recording/TrackLength.h"

#include <QFile>
#include <QtEndian>

#include <sndfile.h>

#include <array>
#include <bit>
#include <cstring>

namespace tessaro {

namespace {

constexpr qint64 cafFileHeaderBytes = 8;  // "caff", version, flags
constexpr qint64 chunkHeaderBytes = 12;   // type, 64-bit size
constexpr qint64 editCountBytes = 4;      // the data chunk opens with an edit count
constexpr qint64 unknownChunkSize = -1;   // a data chunk still being written

struct CafAudio {
    double sampleRate = 0;
    qint64 bytesPerFrame = 0;
    int channels = 0;
};

// The chunk types a CAF file may hold, to tell a chunk after the audio from audio written past
// a stale data size.
bool isKnownChunkType(const QByteArray& type)
{
    static const std::array known{"desc", "data", "pakt", "chan", "kuki", "free", "info", "strg", "mark",
                                  "regn", "inst", "midi", "ovvw", "peak", "edct", "uuid", "umid", "lyrc"};
    for (const char* name : known) {
        if (type == name)
            return true;
    }
    return false;
}

std::optional<CafAudio> readDescription(const QByteArray& description)
{
    if (description.size() < 32)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(description.constData());
    const double sampleRate = std::bit_cast<double>(qFromBigEndian<quint64>(bytes));
    const QByteArray formatID = description.mid(8, 4);
    const quint32 bytesPerPacket = qFromBigEndian<quint32>(bytes + 16);
    const quint32 framesPerPacket = qFromBigEndian<quint32>(bytes + 20);
    const quint32 channels = qFromBigEndian<quint32>(bytes + 24);
    // Captured tracks are linear PCM, one frame per packet.
    if (formatID != "lpcm" || bytesPerPacket == 0 || framesPerPacket != 1 || channels == 0
        || !(sampleRate >= 1 && sampleRate <= 1'000'000))
        return std::nullopt;
    return CafAudio{sampleRate, qint64(bytesPerPacket), int(channels)};
}

std::optional<TrackLength> measureCaf(QFile& file)
{
    const qint64 fileSize = file.size();
    std::optional<CafAudio> audio;
    qint64 offset = cafFileHeaderBytes;
    while (offset + chunkHeaderBytes <= fileSize) {
        if (!file.seek(offset))
            return std::nullopt;
        const QByteArray header = file.read(chunkHeaderBytes);
        if (header.size() != chunkHeaderBytes)
            return std::nullopt;
        const QByteArray type = header.left(4);
        const qint64 size = qFromBigEndian<qint64>(header.constData() + 4);
        const qint64 contentStart = offset + chunkHeaderBytes;
        if (type == "desc") {
            audio = readDescription(file.read(32));
        } else if (type == "data") {
            if (!audio)
                return std::nullopt;
            const qint64 audioStart = contentStart + editCountBytes;
            qint64 audioEnd = fileSize;
            // A declared size is kept only when a real chunk follows it; a stale size of a
            // killed recording is followed by more audio.
            if (size != unknownChunkSize && size >= editCountBytes && contentStart + size < fileSize) {
                if (file.seek(contentStart + size) && isKnownChunkType(file.read(4)))
                    audioEnd = contentStart + size;
            }
            const qint64 frames = std::max<qint64>(0, audioEnd - audioStart) / audio->bytesPerFrame;
            if (frames == 0)
                return std::nullopt;
            return TrackLength{frames, int(audio->sampleRate), audio->channels};
        }
        if (size < 0)
            return std::nullopt;
        offset = contentStart + size;
    }
    return std::nullopt;
}

std::optional<TrackLength> measureWithLibsndfile(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    sf_close(file);
    if (info.frames <= 0 || info.samplerate <= 0)
        return std::nullopt;
    return TrackLength{qint64(info.frames), info.samplerate, info.channels};
}

} // namespace

std::optional<TrackLength> measureTrack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.peek(4) == "caff")
        return measureCaf(file);
    file.close();
    return measureWithLibsndfile(path);
}

} // namespace tessaro
