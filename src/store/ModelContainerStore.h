#pragma once

#include "store/FileStore.h"
#include "store/PersistenceStore.h"

#include <QString>

#include <memory>

namespace tessaro {

class SqliteDatabase;

/// The meeting store over one SQLite database in the application's data folder.
class ModelContainerStore final : public PersistenceStore {
public:
    /// Opened for writing, an existing library is checked first (`PRAGMA quick_check`): one that
    /// cannot be read fails to open (`damaged`), one that reads but fails the check is opened for
    /// reading only, with its `damage()`.
    struct Options {
        bool inMemory = false;
        /// Opens an existing database without migrating or writing (the MCP server).
        bool readOnly = false;
        /// The database file; defaults to "default.store" in the application's data folder.
        QString databasePath;
    };

    static std::expected<std::unique_ptr<ModelContainerStore>, StoreError> open(FileStore fileStore,
                                                                                Options options);
    ~ModelContainerStore() override;

    /// The schema version this build writes.
    static QString schemaVersion();
    /// The default database file.
    static QString defaultDatabasePath();

    /// What the integrity check found when the library was opened for reading only because it is
    /// damaged (one finding a line); empty for a sound library.
    const QString& damage() const { return m_damage; }

    /// True only when the store is mirrored to the cloud; never on Linux.
    bool isCloudSyncEnabled() const { return false; }
    const FileStore& fileStore() const { return m_fileStore; }

    ModelContext& context() override { return *m_context; }
    std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> fetchMeetings(
        std::optional<int> limit = std::nullopt) override;
    std::expected<std::vector<MeetingListItem>, StoreError> fetchMeetingList(std::optional<int> limit = std::nullopt) override;
    std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> meetings(const QDateTime& from,
                                                                              const QDateTime& to) override;
    std::expected<std::shared_ptr<Meeting>, StoreError> meeting(const QUuid& id) override;
    std::expected<void, StoreError> deleteMeeting(const std::shared_ptr<Meeting>& meeting) override;
    std::expected<void, StoreError> save() override;

private:
    ModelContainerStore(FileStore fileStore, std::unique_ptr<ModelContext> context);
    void settleTrashedFolders();

    FileStore m_fileStore;
    std::unique_ptr<ModelContext> m_context;
    QString m_damage;
};

} // namespace tessaro
