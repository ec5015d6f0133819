#include "store/ModelContainerStore.h"

#include "store/internal/LibraryInspection.h"
#include "store/internal/Schema.h"
#include "store/internal/SqliteDatabase.h"
#include "store/internal/StoreLogging.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaro {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStore, "com.orvanta.tessaro.Store")

namespace {

StoreError openError(const QString& detail)
{
    return StoreError{StoreError::Code::openFailed, detail};
}

} // namespace

QString ModelContainerStore::schemaVersion()
{
    return QLatin1String(TessaroSchema::version);
}

QString ModelContainerStore::defaultDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/default.store"_s;
}

std::expected<std::unique_ptr<ModelContainerStore>, StoreError> ModelContainerStore::open(FileStore fileStore,
                                                                                          Options options)
{
    const QString path = options.databasePath.isEmpty() ? defaultDatabasePath() : options.databasePath;
    SqliteDatabase::Mode mode = SqliteDatabase::Mode::readWrite;
    if (options.inMemory)
        mode = SqliteDatabase::Mode::inMemory;
    else if (options.readOnly)
        mode = SqliteDatabase::Mode::readOnly;

    QString damage;
    if (mode == SqliteDatabase::Mode::readWrite) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return std::unexpected(StoreError{StoreError::Code::notWritable,
                                              u"no se pudo crear la carpeta de %1"_s.arg(path)});
        // Before anything of this session is written: a damaged library is only ever read.
        auto inspected = inspectLibrary(path);
        if (!inspected) {
            qCWarning(lcStore).noquote() << "No se puede abrir la biblioteca" << path << "-" << inspected.error().detail;
            return std::unexpected(inspected.error());
        }
        damage = inspected->damage;
        if (!damage.isEmpty()) {
            qCWarning(lcStore).noquote() << "La biblioteca" << path
                                         << "no pasa la comprobación de integridad; se abre solo para lectura:" << damage;
            mode = SqliteDatabase::Mode::readOnly;
        }
    }
    const bool readOnly = mode == SqliteDatabase::Mode::readOnly;
    if (readOnly && !QFileInfo::exists(path))
        return std::unexpected(openError(u"no existe %1"_s.arg(path)));

    auto database = SqliteDatabase::open(path, mode);
    if (!database)
        return std::unexpected(openError(database.error()));

    auto stored = storedSchemaVersion(**database);
    if (!stored)
        return std::unexpected(openError(stored.error()));
    // A database written by a newer schema is never changed, not even read: its meaning may differ.
    if (!stored->isEmpty() && compareVersions(*stored, schemaVersion()) > 0)
        return std::unexpected(StoreError{StoreError::Code::newerSchema,
                                          u"versión del esquema %1, esta versión conoce %2"_s.arg(*stored,
                                                                                                 schemaVersion())});
    if (readOnly) {
        if (stored->isEmpty())
            return std::unexpected(openError(u"%1 no es una biblioteca de reuniones"_s.arg(path)));
    } else if (auto prepared = prepareSchema(**database, *stored); !prepared) {
        return std::unexpected(openError(prepared.error()));
    }

    auto context = std::make_unique<ModelContext>(std::move(*database), readOnly || options.readOnly);
    // Tests turn on the full comparison, so that a change that bypasses tracking fails them.
    context->setChecksTracking(qEnvironmentVariableIsSet("TESSARO_STORE_CHECKS_TRACKING"));
    std::unique_ptr<ModelContainerStore> store(new ModelContainerStore(std::move(fileStore), std::move(context)));
    store->m_damage = damage;
    if (!readOnly && !options.inMemory)
        store->settleTrashedFolders();
    return store;
}

void ModelContainerStore::settleTrashedFolders()
{
    // A folder moved aside by a deletion that did not reach its end: the meeting is either
    // gone (the commit happened) or still there (it did not).
    for (const QUuid& id : m_fileStore.trashedMeetings()) {
        auto existing = meeting(id);
        if (!existing) {
            qCWarning(lcStore) << "No se pudo comprobar la carpeta apartada de" << id << ":" << existing.error().detail;
            continue;
        }
        const auto settled = *existing ? m_fileStore.restoreFromTrash(id) : m_fileStore.emptyTrash(id);
        if (!settled)
            qCWarning(lcStore) << "No se pudo resolver la carpeta apartada:" << settled.error().path;
    }
}

ModelContainerStore::ModelContainerStore(FileStore fileStore, std::unique_ptr<ModelContext> context)
    : m_fileStore(std::move(fileStore))
    , m_context(std::move(context))
{
}

ModelContainerStore::~ModelContainerStore() = default;

std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError>
ModelContainerStore::fetchMeetings(std::optional<int> limit)
{
    return m_context->fetch<Meeting>(FetchDescriptor{{}, {SortDescriptor{u"startedAt"_s, false}}, limit});
}

std::expected<std::vector<MeetingListItem>, StoreError> ModelContainerStore::fetchMeetingList(std::optional<int> limit)
{
    auto values = m_context->fetchMembers(FetchDescriptor{{}, {SortDescriptor{u"startedAt"_s, false}}, limit},
                                          &Meeting::id, &Meeting::title, &Meeting::startedAt, &Meeting::endedAt,
                                          &Meeting::mode, &Meeting::status);
    if (!values)
        return std::unexpected(values.error());
    std::vector<MeetingListItem> items;
    items.reserve(values->size());
    for (auto& value : *values)
        items.push_back(std::make_from_tuple<MeetingListItem>(std::move(value)));
    return items;
}

std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> ModelContainerStore::meetings(const QDateTime& from,
                                                                                               const QDateTime& to)
{
    return m_context->fetch<Meeting>(FetchDescriptor{
        {Condition{u"startedAt"_s, Condition::Op::greaterOrEqual, storedValue(from)},
         Condition{u"startedAt"_s, Condition::Op::less, storedValue(to)}},
        {SortDescriptor{u"startedAt"_s, false}},
        std::nullopt});
}

std::expected<std::shared_ptr<Meeting>, StoreError> ModelContainerStore::meeting(const QUuid& id)
{
    auto found = m_context->fetch<Meeting>(
        FetchDescriptor{{Condition{u"id"_s, Condition::Op::equal, storedValue(id)}}, {}, 1});
    if (!found)
        return std::unexpected(found.error());
    if (found->empty())
        return std::shared_ptr<Meeting>();
    return found->front();
}

std::expected<void, StoreError> ModelContainerStore::deleteMeeting(const std::shared_ptr<Meeting>& meeting)
{
    if (!m_context->isOnOwnThread("deleteMeeting"))
        return std::unexpected(StoreError{StoreError::Code::wrongThread, u"deleteMeeting"_s});
    const QUuid id = meeting->id;
    // The folder is named by the identifier, which only a stored meeting holds for sure.
    const bool ownsFolder = meeting->persistentID() != 0;
    m_context->remove(meeting);
    if (ownsFolder) {
        if (auto moved = m_fileStore.moveToTrash(id); !moved) {
            meeting->discardChanges();
            return std::unexpected(StoreError{StoreError::Code::fileStoreFailed, moved.error().description()});
        }
    }
    if (auto saved = m_context->save(); !saved) {
        meeting->discardChanges();
        if (ownsFolder) {
            if (auto restored = m_fileStore.restoreFromTrash(id); !restored)
                qCCritical(lcStore) << "No se pudo devolver la carpeta de la reunión:" << restored.error().path;
        }
        return saved;
    }
    if (!ownsFolder)
        return {};
    if (auto removed = m_fileStore.emptyTrash(id); !removed)
        return std::unexpected(StoreError{StoreError::Code::fileStoreFailed, removed.error().description()});
    return {};
}

std::expected<void, StoreError> ModelContainerStore::save()
{
    return m_context->save();
}

} // namespace tessaro
