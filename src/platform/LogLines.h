#pragma once

#include <QByteArray>
#include <QList>

namespace tessaro {

/// Gathers a C library's log text, which arrives in pieces that end a line only with their
/// newline, into whole lines. One per thread that logs.
class LogLines {
public:
    /// Appends `text` and returns the lines it completed, trimmed, without empty ones.
    QList<QByteArray> add(const char* text);

private:
    QByteArray m_pending;
};

} // namespace tessaro
