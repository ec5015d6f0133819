#include "export/StoredZipArchive.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

std::uint32_t u32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes.at(at + i));
    return value;
}

std::uint16_t u16(const QByteArray& bytes, qsizetype at)
{
    return std::uint16_t(std::uint8_t(bytes.at(at)) | std::uint8_t(bytes.at(at + 1)) << 8);
}

struct ChecksumCase {
    const char* name;
    QByteArray data;
    std::uint32_t expected;
};

class CRC32Test : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(CRC32Test, Checksum_MatchesTheZipCheckValue)
{
    EXPECT_EQ(crc32(GetParam().data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, CRC32Test,
    ::testing::Values(ChecksumCase{"Empty", QByteArray(), 0u},
                      ChecksumCase{"CheckString", QByteArray("123456789"), 0xCBF43926u},
                      ChecksumCase{"OneLetter", QByteArray("a"), 0xE8B7BE43u},
                      ChecksumCase{"Sentence", QByteArray("The quick brown fox jumps over the lazy dog"), 0x414FA339u},
                      ChecksumCase{"HighBytes", QByteArray("\xff\x00\x80", 3), 0xAC616EDFu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredZipArchiveTest, Finish_OfAnEmptyArchiveIsTheEndRecordAlone)
{
    // Given an archive without entries
    const StoredZipArchive archive;

    // When it is finished
    const QByteArray bytes = archive.finish();

    // Then only the 22-byte end record is written, with zero counts, size and offset
    ASSERT_EQ(bytes.size(), 22);
    EXPECT_EQ(bytes, QByteArray::fromHex("504b0506000000000000000000000000000000000000"));
}

TEST(StoredZipArchiveTest, Add_WritesLocalHeadersCentralDirectoryAndEndRecordByteForByte)
{
    // Given two entries, the second empty
    StoredZipArchive archive;
    ASSERT_TRUE(archive.add(u"a.txt"_s, QByteArray("123456789")));
    ASSERT_TRUE(archive.add(u"empty"_s, QByteArray()));
    const QByteArray bytes = archive.finish();

    // Then the first local header sits at 0 with every field of a stored UTF-8 entry
    EXPECT_EQ(u32(bytes, 0), 0x04034b50u);
    EXPECT_EQ(u16(bytes, 4), 20);
    EXPECT_EQ(u16(bytes, 6), 0x0800);
    EXPECT_EQ(u16(bytes, 8), 0);
    EXPECT_EQ(u16(bytes, 10), 0);
    EXPECT_EQ(u16(bytes, 12), 0x5821);
    EXPECT_EQ(u32(bytes, 14), 0xCBF43926u);
    EXPECT_EQ(u32(bytes, 18), 9u);
    EXPECT_EQ(u32(bytes, 22), 9u);
    EXPECT_EQ(u16(bytes, 26), 5);
    EXPECT_EQ(u16(bytes, 28), 0);
    EXPECT_EQ(bytes.mid(30, 5), "a.txt");
    EXPECT_EQ(bytes.mid(35, 9), "123456789");

    // And the second starts right after the first's name and content, with CRC and sizes 0
    const qsizetype second = 30 + 5 + 9;
    EXPECT_EQ(u32(bytes, second), 0x04034b50u);
    EXPECT_EQ(u32(bytes, second + 14), 0u);
    EXPECT_EQ(u32(bytes, second + 18), 0u);
    EXPECT_EQ(u32(bytes, second + 22), 0u);
    EXPECT_EQ(bytes.mid(second + 30, 5), "empty");

    // And the central directory lists both, in order, with their local header offsets
    const qsizetype central = second + 30 + 5;
    EXPECT_EQ(u32(bytes, central), 0x02014b50u);
    EXPECT_EQ(u16(bytes, central + 4), 20);
    EXPECT_EQ(u16(bytes, central + 6), 20);
    EXPECT_EQ(u16(bytes, central + 8), 0x0800);
    EXPECT_EQ(u16(bytes, central + 10), 0);
    EXPECT_EQ(u16(bytes, central + 12), 0);
    EXPECT_EQ(u16(bytes, central + 14), 0x5821);
    EXPECT_EQ(u32(bytes, central + 16), 0xCBF43926u);
    EXPECT_EQ(u32(bytes, central + 20), 9u);
    EXPECT_EQ(u32(bytes, central + 24), 9u);
    EXPECT_EQ(u16(bytes, central + 28), 5);
    for (int field : {30, 32, 34, 36})
        EXPECT_EQ(u16(bytes, central + field), 0) << "field at " << field;
    EXPECT_EQ(u32(bytes, central + 38), 0u);
    EXPECT_EQ(u32(bytes, central + 42), 0u);
    EXPECT_EQ(bytes.mid(central + 46, 5), "a.txt");
    const qsizetype secondCentral = central + 46 + 5;
    EXPECT_EQ(u32(bytes, secondCentral), 0x02014b50u);
    EXPECT_EQ(u32(bytes, secondCentral + 16), 0u);
    EXPECT_EQ(u32(bytes, secondCentral + 42), std::uint32_t(second));
    EXPECT_EQ(bytes.mid(secondCentral + 46, 5), "empty");

    // And the end record closes the archive with the counts, the directory's size and offset
    const qsizetype end = secondCentral + 46 + 5;
    ASSERT_EQ(bytes.size(), end + 22);
    EXPECT_EQ(u32(bytes, end), 0x06054b50u);
    EXPECT_EQ(u16(bytes, end + 4), 0);
    EXPECT_EQ(u16(bytes, end + 6), 0);
    EXPECT_EQ(u16(bytes, end + 8), 2);
    EXPECT_EQ(u16(bytes, end + 10), 2);
    EXPECT_EQ(u32(bytes, end + 12), std::uint32_t(end - central));
    EXPECT_EQ(u32(bytes, end + 16), std::uint32_t(central));
    EXPECT_EQ(u16(bytes, end + 20), 0);
}

TEST(StoredZipArchiveTest, Add_CountsTheNameInUtf8Bytes)
{
    // Given a name with letters outside ASCII
    StoredZipArchive archive;
    const QString name = u"Ñandú/über.txt"_s;
    ASSERT_TRUE(archive.addText(name, u"añ"_s));
    const QByteArray bytes = archive.finish();

    // Then the name is its UTF-8 bytes, its length counts bytes, and the content is UTF-8 too
    const QByteArray encoded = name.toUtf8();
    EXPECT_EQ(u16(bytes, 26), encoded.size());
    EXPECT_GT(encoded.size(), name.size());
    EXPECT_EQ(u16(bytes, 6), 0x0800);
    EXPECT_EQ(bytes.mid(30, encoded.size()), encoded);
    EXPECT_EQ(u32(bytes, 18), 3u);
    EXPECT_EQ(bytes.mid(30 + encoded.size(), 3), "a\xc3\xb1");
}

TEST(StoredZipArchiveTest, Add_RefusesANameLongerThanTheFieldAndKeepsTheArchive)
{
    // Given an archive with one entry
    StoredZipArchive archive;
    ASSERT_TRUE(archive.add(u"kept"_s, QByteArray("x")));
    const QByteArray before = archive.finish();

    // When a name of 65,536 bytes is added
    const bool added = archive.add(QString(65536, u'n'), QByteArray("y"));

    // Then it is refused and nothing changed; a name of 65,535 bytes still fits
    EXPECT_FALSE(added);
    EXPECT_EQ(archive.finish(), before);
    EXPECT_EQ(archive.entryCount(), 1);
    EXPECT_TRUE(archive.add(QString(65535, u'n'), QByteArray("y")));
}

TEST(StoredZipArchiveTest, Archive_IsReadByUnzipWithEveryEntryIntact)
{
    const QString unzip = QStandardPaths::findExecutable(u"unzip"_s);
    ASSERT_FALSE(unzip.isEmpty()) << "unzip is missing: run scripts/install-deps";

    // Given an archive with text, binary, empty and non-ASCII entries, written to a file
    QByteArray binary;
    for (int i = 0; i < 1000; ++i)
        binary.append(char(i * 7));
    const std::vector<std::pair<QString, QByteArray>> entries{{u"docs/readme.txt"_s, QByteArray("hello\n")},
                                                              {u"data.bin"_s, binary},
                                                              {u"empty"_s, QByteArray()},
                                                              {u"café.txt"_s, QByteArray("olé")}};
    StoredZipArchive archive;
    for (const auto& [name, data] : entries)
        ASSERT_TRUE(archive.add(name, data));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"test.zip"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(archive.finish());
    file.close();

    // When unzip tests it, lists it and extracts each entry
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        // unzip turns UTF-8 names into the locale's character set.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        process.setProcessEnvironment(environment);
        process.start(unzip, arguments);
        EXPECT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    };

    // Then every CRC checks, the entries come in the order added, and each is byte-identical.
    // Debian's unzip reads the names of an archive made on an MS-DOS host (as ours says) in the
    // OEM code page despite the UTF-8 flag, so the non-ASCII name is checked in bytes above and
    // here only by its place and content.
    EXPECT_TRUE(run({u"-t"_s, path}).contains("No errors detected"));
    const QStringList listed = QString::fromUtf8(run({u"-Z1"_s, path})).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed.mid(0, 3), (QStringList{u"docs/readme.txt"_s, u"data.bin"_s, u"empty"_s}));
    QByteArray all;
    for (const auto& [name, data] : entries)
        all += data;
    EXPECT_EQ(run({u"-p"_s, path}), all);
    for (const auto& [name, data] : std::span(entries).first(3))
        EXPECT_EQ(run({u"-p"_s, path, name}), data) << name.toStdString();
}

} // namespace
} // namespace tessaro::testing
