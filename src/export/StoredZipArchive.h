#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tessaro {

/// The CRC-32 that ZIP prescribes (ISO-HDLC: reflected polynomial 0xEDB88320, register set to
/// all ones, result inverted); 0 for an empty buffer.
std::uint32_t crc32(const QByteArray& data);

/// A ZIP archive written in memory whose entries are stored uncompressed, with a fixed time stamp
/// (1 January 2024, 00:00) and UTF-8 names. Entries keep the order they were added in. No extra
/// fields, comments, data descriptors or ZIP64 records: an archive that would need them is refused.
class StoredZipArchive {
public:
    /// Adds one entry; false, with the archive unchanged, when the name, the content or the
    /// archive would pass a limit of the format (65,535 bytes of name or entries, 4 GiB of data).
    bool add(const QString& name, const QByteArray& data);
    /// Adds the text as UTF-8 without a byte order mark.
    bool addText(const QString& name, const QString& text);

    /// The local part, the central directory and the end record; the archive stays as it is.
    QByteArray finish() const;

    int entryCount() const { return m_entryCount; }

private:
    QByteArray m_localPart;
    QByteArray m_centralDirectory;
    int m_entryCount = 0;
};

} // namespace tessaro
