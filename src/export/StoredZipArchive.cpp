#include "export/StoredZipArchive.h"

#include <array>
#include <limits>

namespace tessaro {
namespace {

constexpr std::uint16_t versionNeeded = 20;
constexpr std::uint16_t utf8NameFlag = 0x0800;
constexpr std::uint16_t storedMethod = 0;
constexpr std::uint16_t dosTime = 0;      // 00:00:00
constexpr std::uint16_t dosDate = 0x5821; // 2024-01-01
constexpr std::uint16_t maxCount = std::numeric_limits<std::uint16_t>::max();
constexpr qint64 maxOffset = std::numeric_limits<std::uint32_t>::max();
constexpr qint64 endRecordSize = 22;

std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int step = 0; step < 8; ++step)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

void put16(QByteArray& out, std::uint16_t value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

} // namespace

std::uint32_t crc32(const QByteArray& data)
{
    // Built once, on first use; a function-local static is safe when threads race to it.
    static const std::array<std::uint32_t, 256> table = makeTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = (crc >> 8) ^ table[(crc ^ std::uint8_t(byte)) & 0xFF];
    return crc ^ 0xFFFFFFFFu;
}

bool StoredZipArchive::add(const QString& name, const QByteArray& data)
{
    const QByteArray encodedName = name.toUtf8();
    const qint64 offset = m_localPart.size();
    const qint64 localGrowth = 30 + encodedName.size() + data.size();
    const qint64 centralGrowth = 46 + encodedName.size();
    // Every size and offset written below, and those of the end record, must fit their fields.
    if (encodedName.size() > maxCount || m_entryCount >= maxCount || data.size() > maxOffset
        || offset + localGrowth > maxOffset || m_centralDirectory.size() + centralGrowth > maxOffset)
        return false;

    const std::uint32_t checksum = crc32(data);
    const auto size = std::uint32_t(data.size());
    const auto nameLength = std::uint16_t(encodedName.size());

    QByteArray local;
    local.reserve(localGrowth);
    put32(local, 0x04034b50);
    put16(local, versionNeeded);
    put16(local, utf8NameFlag);
    put16(local, storedMethod);
    put16(local, dosTime);
    put16(local, dosDate);
    put32(local, checksum);
    put32(local, size);
    put32(local, size);
    put16(local, nameLength);
    put16(local, 0); // extra field length
    local.append(encodedName);
    m_localPart.append(local);
    m_localPart.append(data);

    put32(m_centralDirectory, 0x02014b50);
    put16(m_centralDirectory, versionNeeded); // made by: MS-DOS host, version 2.0
    put16(m_centralDirectory, versionNeeded);
    put16(m_centralDirectory, utf8NameFlag);
    put16(m_centralDirectory, storedMethod);
    put16(m_centralDirectory, dosTime);
    put16(m_centralDirectory, dosDate);
    put32(m_centralDirectory, checksum);
    put32(m_centralDirectory, size);
    put32(m_centralDirectory, size);
    put16(m_centralDirectory, nameLength);
    put16(m_centralDirectory, 0); // extra field length
    put16(m_centralDirectory, 0); // file comment length
    put16(m_centralDirectory, 0); // disk number start
    put16(m_centralDirectory, 0); // internal file attributes
    put32(m_centralDirectory, 0); // external file attributes
    put32(m_centralDirectory, std::uint32_t(offset));
    m_centralDirectory.append(encodedName);

    ++m_entryCount;
    return true;
}

bool StoredZipArchive::addText(const QString& name, const QString& text)
{
    return add(name, text.toUtf8());
}

QByteArray StoredZipArchive::finish() const
{
    QByteArray archive;
    archive.reserve(m_localPart.size() + m_centralDirectory.size() + endRecordSize);
    archive.append(m_localPart);
    archive.append(m_centralDirectory);
    put32(archive, 0x06054b50);
    put16(archive, 0); // this disk
    put16(archive, 0); // disk of the central directory
    put16(archive, std::uint16_t(m_entryCount));
    put16(archive, std::uint16_t(m_entryCount));
    put32(archive, std::uint32_t(m_centralDirectory.size()));
    put32(archive, std::uint32_t(m_localPart.size()));
    put16(archive, 0); // comment length
    return archive;
}

} // namespace tessaro
