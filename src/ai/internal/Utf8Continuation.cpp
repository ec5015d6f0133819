#include "ai/internal/Utf8Continuation.h"

namespace tessaro {

bool Utf8Continuation::step(std::uint8_t byte)
{
    if (m_pending > 0) {
        if (byte < m_lowest || byte > m_highest)
            return false;
        --m_pending;
        m_lowest = 0x80;
        m_highest = 0xBF;
        return true;
    }
    // The first byte fixes the length and, for the edges of the code space, the range of the
    // second byte (Unicode's table of well-formed byte sequences).
    if (byte <= 0x7F)
        return true;
    if (byte >= 0xC2 && byte <= 0xDF) {
        m_pending = 1;
    } else if (byte == 0xE0) {
        m_pending = 2;
        m_lowest = 0xA0;
    } else if (byte == 0xED) {
        m_pending = 2;
        m_highest = 0x9F;
    } else if (byte >= 0xE1 && byte <= 0xEF) {
        m_pending = 2;
    } else if (byte == 0xF0) {
        m_pending = 3;
        m_lowest = 0x90;
    } else if (byte >= 0xF1 && byte <= 0xF3) {
        m_pending = 3;
    } else if (byte == 0xF4) {
        m_pending = 3;
        m_highest = 0x8F;
    } else {
        return false;
    }
    return true;
}

bool Utf8Continuation::accepts(std::string_view bytes) const
{
    Utf8Continuation probe = *this;
    for (char byte : bytes) {
        if (!probe.step(static_cast<std::uint8_t>(byte)))
            return false;
    }
    return true;
}

void Utf8Continuation::append(std::string_view bytes)
{
    for (char byte : bytes)
        step(static_cast<std::uint8_t>(byte));
}

} // namespace tessaro
