#include "recording/internal/CafTrackWriter.h"

#include <QFile>

#include <sndfile.h>

#include <cerrno>
#include <utility>

using namespace Qt::StringLiterals;

namespace tessaro {

std::expected<CafTrackWriter, QString> CafTrackWriter::create(const QString& path, int sampleRate)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return std::unexpected(QString::fromUtf8(sf_strerror(nullptr)));
    // A crash mid-recording must leave a file whose header states the audio written so far.
    sf_command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return CafTrackWriter(file, path, sampleRate);
}

CafTrackWriter::CafTrackWriter(sf_private_tag* file, QString path, int sampleRate)
    : m_file(file)
    , m_path(std::move(path))
    , m_sampleRate(sampleRate)
{
}

CafTrackWriter::CafTrackWriter(CafTrackWriter&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr))
    , m_path(std::move(other.m_path))
    , m_sampleRate(other.m_sampleRate)
{
}

CafTrackWriter& CafTrackWriter::operator=(CafTrackWriter&& other) noexcept
{
    if (this != &other) {
        close();
        m_file = std::exchange(other.m_file, nullptr);
        m_path = std::move(other.m_path);
        m_sampleRate = other.m_sampleRate;
    }
    return *this;
}

CafTrackWriter::~CafTrackWriter()
{
    close();
}

std::expected<void, CaptureError> CafTrackWriter::append(std::span<const float> samples)
{
    if (!m_file)
        return std::unexpected(CaptureError::writer(u"file closed"_s));
    const auto count = static_cast<sf_count_t>(samples.size());
    errno = 0;
    if (sf_writef_float(m_file, samples.data(), count) != count) {
        // The system's reason is still in errno: a full volume (or a quota, or a size limit) is
        // the out-of-space failure the user can act on.
        const int reason = errno;
        if (reason == ENOSPC || reason == EDQUOT || reason == EFBIG)
            return std::unexpected(CaptureError::of(CaptureError::Code::noDiskSpace));
        return std::unexpected(CaptureError::writer(QString::fromUtf8(sf_strerror(m_file))));
    }
    return {};
}

void CafTrackWriter::close()
{
    if (m_file)
        sf_close(std::exchange(m_file, nullptr));
}

} // namespace tessaro
