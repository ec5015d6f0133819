#include "attachments/internal/Windows1252.h"

namespace tessaro {

std::optional<QChar> windows1252Character(unsigned char byte)
{
    // 0x80–0x9F differ from Latin-1; 0 marks the bytes the code page does not define.
    static constexpr char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    if (byte < 0x80 || byte > 0x9F)
        return QChar(char16_t(byte));
    if (const char16_t mapped = high[byte - 0x80])
        return QChar(mapped);
    return std::nullopt;
}

std::optional<QString> decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto character = windows1252Character(static_cast<unsigned char>(byte));
        if (!character)
            return std::nullopt;
        text.append(*character);
    }
    return text;
}

} // namespace tessaro
