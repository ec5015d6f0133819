#pragma once

#include <cstdint>
#include <string_view>

namespace tessaro {

/// Where a stream of bytes stands in UTF-8: how many continuation bytes the current character
/// still needs and which values the next one may take. Rejects what the standard forbids:
/// stray continuation bytes, overlong forms, surrogates and code points past U+10FFFF.
class Utf8Continuation {
public:
    /// Whether `bytes` may follow what was appended so far without breaking UTF-8.
    bool accepts(std::string_view bytes) const;

    /// Appends `bytes`, which `accepts` allowed.
    void append(std::string_view bytes);

    /// True when no character is left half written.
    bool complete() const { return m_pending == 0; }

    void reset() { *this = {}; }

private:
    // Advances the state by one byte; false when the byte is not allowed there.
    bool step(std::uint8_t byte);

    int m_pending = 0;             // continuation bytes the current character still needs
    std::uint8_t m_lowest = 0x80;  // the range the next continuation byte must fall in
    std::uint8_t m_highest = 0xBF;
};

} // namespace tessaro
