#include "mcp/internal/StandardStreams.h"

#include <cerrno>

#include <unistd.h>

namespace tessaro {

namespace {

constexpr qsizetype chunkBytes = 64 * 1024;

} // namespace

LineReader::LineReader(int fileDescriptor, qsizetype limit)
    : m_fileDescriptor(fileDescriptor)
    , m_limit(limit)
{
}

bool LineReader::fill()
{
    if (m_ended)
        return false;
    m_buffer.remove(0, m_position);
    m_position = 0;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + chunkBytes);
    ssize_t count = 0;
    do {
        count = ::read(m_fileDescriptor, m_buffer.data() + kept, chunkBytes);
    } while (count < 0 && errno == EINTR);
    m_buffer.resize(kept + std::max<ssize_t>(count, 0));
    if (count <= 0)
        m_ended = true;
    return count > 0;
}

std::optional<MCPInputLine> LineReader::readLine()
{
    MCPInputLine line;
    qsizetype searchFrom = m_position;
    while (true) {
        const qsizetype end = m_buffer.indexOf('\n', searchFrom);
        if (end >= 0) {
            if (!line.overLong && end - m_position <= m_limit)
                line.text = m_buffer.sliced(m_position, end - m_position);
            else
                line.overLong = true;
            m_position = end + 1;
            return line;
        }
        if (m_buffer.size() - m_position > m_limit) {
            // Too long to keep: drop what was read and look only for its end.
            line.overLong = true;
            m_position = m_buffer.size();
        }
        const qsizetype searched = m_buffer.size() - m_position;
        if (!fill()) {
            if (m_position >= m_buffer.size() && !line.overLong)
                return std::nullopt;
            // A last line without its line end still counts.
            if (!line.overLong)
                line.text = m_buffer.sliced(m_position);
            m_position = m_buffer.size();
            return line;
        }
        // `fill` moved the unread bytes to the front of the buffer.
        searchFrom = m_position + searched;
    }
}

bool writeLine(int fileDescriptor, const QByteArray& line)
{
    QByteArray bytes = line;
    bytes += '\n';
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fileDescriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

} // namespace tessaro
