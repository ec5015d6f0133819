#pragma once

#include "mcp/MCPServer.h"

namespace tessaro {

/// Reads lines from a file descriptor (standard input) through a fixed buffer. A line longer than
/// `limit` bytes is skipped to its end without being kept, and reported as over-long.
class LineReader {
public:
    explicit LineReader(int fileDescriptor, qsizetype limit);

    /// The next line without its line end (a last line without one included); absent at the end.
    std::optional<MCPInputLine> readLine();

private:
    /// Refills the buffer; false at end of input or on a read error.
    bool fill();

    int m_fileDescriptor;
    qsizetype m_limit;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_ended = false;
};

/// Writes `line` and a line feed to a file descriptor (standard output); false once the other end
/// is closed or the write fails.
bool writeLine(int fileDescriptor, const QByteArray& line);

} // namespace tessaro
