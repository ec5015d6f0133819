#include "meetingviews/tests/TestTracks.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace tessaro::testing {

QString writeTrack(const QString& path, int rate, int frames, const std::function<double(int)>& level)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = quint32(frames) * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (int i = 0; i < frames; ++i)
        out << qint16(std::lround(std::clamp(level(i), -1.0, 1.0) * 32767.0));
    return path;
}

} // namespace tessaro::testing
