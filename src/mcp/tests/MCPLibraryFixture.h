#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPMeetingLibrary.h"
#include "mcp/MCPToolResult.h"
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <ctime>
#include <memory>
#include <ostream>

/// Texts in test failures as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tessaro {

/// JSON values in test failures as compact JSON.
inline void PrintTo(const JSONValue& value, std::ostream* out)
{
    const auto encoded = value.encoded();
    *out << (encoded ? encoded->toStdString() : std::string("<not encodable>"));
}

} // namespace tessaro

namespace tessaro::testing {

/// The SHA-256 of a file's bytes; empty when it cannot be read.
inline QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

/// Marks the library at `path` as written by a later version of the application, whose schema
/// this build does not know.
inline void markWrittenByNewerVersion(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const int updated = sqlite3_exec(db, "UPDATE StoreMetadata SET value = '99.0.0' WHERE key = 'schemaVersion'",
                                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(updated, SQLITE_OK);
}

/// A real meeting store in a private folder, written by the test through a store of its own, and
/// the MCP library reading it read-only. Dates are written and read in Madrid time.
class MCPLibraryFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("TZ", "Europe/Madrid");
        ::tzset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files.has_value());
        auto opened = ModelContainerStore::open(*files, {.inMemory = false, .readOnly = false,
                                                         .databasePath = databasePath()});
        ASSERT_TRUE(opened.has_value()) << opened.error().description().toStdString();
        m_writer = std::move(*opened);
    }

    QString databasePath() const { return m_folder.filePath(QStringLiteral("default.store")); }

    /// A local time in Madrid.
    static QDateTime madrid(int year, int month, int day, int hour = 10, int minute = 0, int second = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Madrid"));
    }

    /// A finished meeting of an hour, not yet saved.
    std::shared_ptr<Meeting> addMeeting(const QString& title, const QDateTime& startedAt)
    {
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), title, startedAt, startedAt.addSecs(3600),
                                                 MeetingMode::videoCall, MeetingStatus::ready, std::nullopt,
                                                 QStringLiteral("en-US"), std::nullopt, false);
        m_writer->context().insert(meeting);
        return meeting;
    }

    static void addSegment(Meeting& meeting, const QString& text, double start, double end,
                           Speaker speaker = Speaker::unknown, qint64 speakerIndex = 1)
    {
        meeting.segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, end,
                                                                           speaker, speakerIndex, false));
    }

    static void addTask(Meeting& meeting, const QString& text, bool done = false,
                        std::optional<QDateTime> dueDate = std::nullopt, std::optional<QString> assignee = std::nullopt)
    {
        meeting.actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), text, assignee, dueDate,
                                                                       Priority::medium, done));
    }

    void save() { ASSERT_TRUE(m_writer->save().has_value()); }

    /// The library over what has been saved; opened once per test.
    MCPMeetingLibrary& library()
    {
        if (!m_library) {
            auto opened = MCPMeetingLibrary::open(databasePath());
            EXPECT_TRUE(opened.has_value()) << description(opened.error()).toStdString();
            m_library = std::move(*opened);
        }
        return *m_library;
    }

    /// The successful result of a tool body; a failure fails the test.
    static MCPToolResult succeeded(const MCPToolBodyResult& result)
    {
        EXPECT_TRUE(result.has_value());
        return result ? *result : MCPToolResult{};
    }

    /// The argument error of a tool body; another outcome fails the test.
    static MCPError argumentError(const MCPToolBodyResult& result)
    {
        EXPECT_FALSE(result.has_value());
        const MCPError* error = result ? nullptr : std::get_if<MCPError>(&result.error());
        EXPECT_NE(error, nullptr);
        return error ? *error : MCPError{};
    }

    /// The member of a structured result; JSON null when missing.
    static JSONValue member(const MCPToolResult& result, const QString& key)
    {
        return result.structured ? result.structured->member(key).value_or(JSONValue()) : JSONValue();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<ModelContainerStore> m_writer;
    std::unique_ptr<MCPMeetingLibrary> m_library;
};

} // namespace tessaro::testing
