#include "store/tests/doubles/LibraryDamage.h"

#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

QByteArray fileChecksum(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

void addMeetingsWithTracks(ModelContainerStore& store, int count)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    for (int n = 0; n < count; ++n) {
        const QDateTime at = start.addDays(n);
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Weekly review %1"_s.arg(n + 1), at,
                                                 at.addSecs(1800), MeetingMode::videoCall, MeetingStatus::ready,
                                                 std::nullopt, u"en"_s, std::nullopt, false);
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), at, at.addSecs(1800), 1800.0, std::nullopt);
        for (const auto& [kind, name] : {std::pair{TrackKind::microphone, u"mic.caf"_s},
                                         std::pair{TrackKind::system, u"system.caf"_s}}) {
            recording->tracksStorage.append(std::make_shared<AudioTrack>(
                QUuid::createUuid(), kind, meeting->id.toString(QUuid::WithoutBraces) + u'/' + name, u"caf"_s,
                48000, 1));
        }
        meeting->recordingsStorage.append(recording);
        store.context().insert(meeting);
    }
    (void)store.save();
}

bool truncateToHalf(const QString& path)
{
    QFile file(path);
    return file.exists() && file.resize(file.size() / 2);
}

bool overwriteFirstPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray garbage(4096, Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (char& byte : garbage)
        byte = char(generator.bounded(256));
    return file.write(garbage) == garbage.size();
}

bool damageTable(const QString& path, const QString& table)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    qint64 rootPage = 0;
    qint64 pageSize = 0;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                           &statement, nullptr) == SQLITE_OK) {
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            rootPage = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (rootPage < 2 || pageSize <= 0)
        return false;

    // Bytes 3–4 of a b-tree page hold its number of cells: more than the page can hold.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((rootPage - 1) * pageSize + 3))
        return false;
    return file.write(QByteArray("\xff\xff", 2)) == 2;
}

} // namespace tessaro::testing
