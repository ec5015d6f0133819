#include "mcp/MCPMeetingLibrary.h"

#include "mcp/internal/MeetingIndexCache.h"
#include "store/FileStore.h"

#include <QFileInfo>

namespace tessaro {

MCPMeetingLibrary::MCPMeetingLibrary(std::unique_ptr<ModelContainerStore> store)
    : m_store(std::move(store))
    , m_searchIndexes(std::make_unique<MeetingIndexCache>())
{
}

MCPMeetingLibrary::~MCPMeetingLibrary() = default;

std::expected<std::unique_ptr<MCPMeetingLibrary>, MCPLibraryOpenError> MCPMeetingLibrary::open(
    const QString& databasePath)
{
    const QString path = databasePath.isEmpty() ? ModelContainerStore::defaultDatabasePath() : databasePath;
    // Checked before anything else: the library never creates the store or its folders.
    if (!QFileInfo(path).isFile())
        return std::unexpected(MCPStoreError{MCPStoreError::Code::missing});
    auto fileStore = FileStore::create(QFileInfo(path).absolutePath());
    if (!fileStore)
        return std::unexpected(StoreError{StoreError::Code::fileStoreFailed, fileStore.error().description()});
    auto opened = ModelContainerStore::open(*fileStore, {.inMemory = false, .readOnly = true, .databasePath = path});
    if (!opened)
        return std::unexpected(opened.error());
    return std::unique_ptr<MCPMeetingLibrary>(new MCPMeetingLibrary(std::move(*opened)));
}

std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> MCPMeetingLibrary::fetchMeetings()
{
    return m_store->fetchMeetings();
}

std::expected<std::shared_ptr<Meeting>, StoreError> MCPMeetingLibrary::fetchMeeting(const QUuid& id)
{
    return m_store->meeting(id);
}

} // namespace tessaro
