#include "platform/LogLines.h"

namespace tessaro {

QList<QByteArray> LogLines::add(const char* text)
{
    m_pending += text;
    QList<QByteArray> lines;
    qsizetype newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        QByteArray line = m_pending.left(newline).trimmed();
        m_pending.remove(0, newline + 1);
        if (!line.isEmpty())
            lines.append(std::move(line));
    }
    return lines;
}

} // namespace tessaro
