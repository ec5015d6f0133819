#include "meetings/testing/FixtureStore.h"

namespace tessaro::testing {

using namespace Qt::StringLiterals;

FixtureStore::FixtureStore()
{
    m_temporary.emplace();
    if (!m_temporary->isValid()) {
        m_error = m_temporary->errorString();
        return;
    }
    open(m_temporary->path());
}

FixtureStore::FixtureStore(const QString& applicationSupport)
{
    open(applicationSupport);
}

QString FixtureStore::databasePath() const
{
    return m_folderPath + u"/default.store"_s;
}

bool FixtureStore::open(const QString& applicationSupport)
{
    m_folderPath = applicationSupport;
    auto files = FileStore::create(applicationSupport);
    if (!files) {
        m_error = files.error().description();
        return false;
    }
    m_fileStore = std::make_unique<FileStore>(*files);
    return reopen();
}

bool FixtureStore::reopen()
{
    m_store.reset();
    auto opened = ModelContainerStore::open(*m_fileStore, {false, false, databasePath()});
    if (!opened) {
        m_error = opened.error().description();
        return false;
    }
    m_store = std::move(*opened);
    return true;
}

} // namespace tessaro::testing
