#pragma once

#include <QByteArray>
#include <QString>

namespace tessaro {
class ModelContainerStore;
}

namespace tessaro::testing {

/// SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray fileChecksum(const QString& path);

/// Adds `count` finished meetings, each with a recording of two tracks, and saves.
void addMeetingsWithTracks(ModelContainerStore& store, int count);

/// Cuts the file to half its length, as a copy or a disk that stopped midway would.
bool truncateToHalf(const QString& path);

/// Writes garbage over the file's first page: the database header and the start of its schema.
bool overwriteFirstPage(const QString& path);

/// Breaks the header of the root page of `table` in a closed database: the file still opens and
/// the other tables read, but `PRAGMA quick_check` reports the page.
bool damageTable(const QString& path, const QString& table);

} // namespace tessaro::testing
