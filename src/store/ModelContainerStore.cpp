#include "store/ModelContainerStore.h"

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
    return QLatin1String(TessaroSchemaV1::version);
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

    if (mode == SqliteDatabase::Mode::readWrite && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return std::unexpected(openError(u"no se pudo crear la carpeta de %1"_s.arg(path)));
    if (mode == SqliteDatabase::Mode::readOnly && !QFileInfo::exists(path))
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
    if (options.readOnly && !options.inMemory) {
        if (stored->isEmpty())
            return std::unexpected(openError(u"%1 no es una biblioteca de reuniones"_s.arg(path)));
    } else if (auto created = createSchema(**database); !created) {
        return std::unexpected(openError(created.error()));
    }

    auto context = std::make_unique<ModelContext>(std::move(*database), options.readOnly);
    return std::unique_ptr<ModelContainerStore>(new ModelContainerStore(std::move(fileStore), std::move(context)));
}

ModelContainerStore::ModelContainerStore(FileStore fileStore, std::unique_ptr<ModelContext> context)
    : m_fileStore(std::move(fileStore))
    , m_context(std::move(context))
{
}

ModelContainerStore::~ModelContainerStore() = default;

std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> ModelContainerStore::fetchMeetings()
{
    return m_context->fetch<Meeting>(FetchDescriptor{{}, {SortDescriptor{u"startedAt"_s, false}}, std::nullopt});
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
    const QUuid id = meeting->id;
    m_context->remove(meeting);
    if (auto saved = m_context->save(); !saved)
        return saved;
    if (auto removed = m_fileStore.removeDirectory(id); !removed)
        return std::unexpected(StoreError{StoreError::Code::fileStoreFailed, removed.error().description()});
    return {};
}

std::expected<void, StoreError> ModelContainerStore::save()
{
    return m_context->save();
}

} // namespace tessaro
