#pragma once

#include "meetings/testing/FixtureMeetings.h"
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace tessaro::testing {

/// A real meeting store for tests and benchmarks: the SQLite file "default.store" and the file
/// store beside it, in a private temporary folder or in a given application data folder (where
/// the running application then finds it). Fill it with `meetings()`.
class FixtureStore {
public:
    /// An empty store in a new temporary folder, removed with the fixture.
    FixtureStore();
    /// An empty store in `applicationSupport`, which outlives the fixture.
    explicit FixtureStore(const QString& applicationSupport);

    /// True when the store opened; else `error()` says why.
    bool isOpen() const { return m_store != nullptr; }
    const QString& error() const { return m_error; }

    ModelContainerStore& store() { return *m_store; }
    const FileStore& fileStore() const { return *m_fileStore; }
    /// The application data folder that holds the store.
    const QString& folder() const { return m_folderPath; }
    QString databasePath() const;

    /// Writes the fixture's meetings into this store.
    FixtureMeetings meetings() { return FixtureMeetings(*m_store, m_fileStore.get()); }

    /// Drops every live object and opens the database again, so that reads come from the file.
    bool reopen();
    /// Closes the store (another store, such as the application's, may then open the file).
    void close() { m_store.reset(); }

private:
    bool open(const QString& applicationSupport);

    std::optional<QTemporaryDir> m_temporary;
    QString m_folderPath;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    QString m_error;
};

} // namespace tessaro::testing
