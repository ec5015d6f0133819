#pragma once

#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::testing {

/// A real store in a private folder: a SQLite file and a file store beside it.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files.has_value());
        m_fileStore = std::make_unique<FileStore>(*files);
        openStore();
    }

    void openStore(bool readOnly = false)
    {
        m_store.reset();
        auto opened = ModelContainerStore::open(*m_fileStore, {false, readOnly, databasePath()});
        ASSERT_TRUE(opened.has_value()) << opened.error().description().toStdString();
        m_store = std::move(*opened);
    }

    /// Drops every live object and opens the database again, so reads come from the file.
    void reopen() { openStore(); }

    QString databasePath() const { return m_folder.filePath(QStringLiteral("default.store")); }

    ModelContainerStore& store() { return *m_store; }
    const FileStore& fileStore() const { return *m_fileStore; }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
};

} // namespace tessaro::testing
