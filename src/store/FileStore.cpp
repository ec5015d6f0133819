#include "store/FileStore.h"

#include "store/StoredValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessaro {

using namespace Qt::StringLiterals;

QString FileStoreError::description() const
{
    switch (code) {
    case Code::baseDirectoryUnavailable:
        return QCoreApplication::translate("FileStore", "No folder for application data is available.");
    case Code::createFailed:
        //: %1 is a folder path
        return QCoreApplication::translate("FileStore", "The folder %1 couldn't be created.").arg(path);
    case Code::removeFailed:
        //: %1 is a folder path
        return QCoreApplication::translate("FileStore", "The folder %1 couldn't be removed.").arg(path);
    }
    return {};
}

std::expected<FileStore, FileStoreError> FileStore::create(const QString& applicationSupport)
{
    const QString root = applicationSupport.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : applicationSupport;
    if (root.isEmpty())
        return std::unexpected(FileStoreError{FileStoreError::Code::baseDirectoryUnavailable, {}});
    const QString base = QDir::cleanPath(QDir(root).absoluteFilePath(u"Tessaro/Recordings"_s));
    if (!QDir().mkpath(base))
        return std::unexpected(FileStoreError{FileStoreError::Code::createFailed, base});
    return FileStore(base);
}

QString FileStore::folderPath(const QUuid& meetingID) const
{
    return m_baseURL + u'/' + uuidText(meetingID);
}

namespace {

const QString kTrashPrefix = u".trash-"_s;

std::expected<void, FileStoreError> removePath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        return std::unexpected(FileStoreError{FileStoreError::Code::removeFailed, path});
    return {};
}

std::expected<void, FileStoreError> renamePath(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (QFileInfo::exists(to) || !QDir().rename(from, to))
        return std::unexpected(FileStoreError{FileStoreError::Code::removeFailed, from});
    return {};
}

} // namespace

QString FileStore::trashPath(const QUuid& meetingID) const
{
    return m_baseURL + u'/' + kTrashPrefix + uuidText(meetingID);
}

std::expected<void, FileStoreError> FileStore::moveToTrash(const QUuid& meetingID) const
{
    return renamePath(folderPath(meetingID), trashPath(meetingID));
}

std::expected<void, FileStoreError> FileStore::restoreFromTrash(const QUuid& meetingID) const
{
    return renamePath(trashPath(meetingID), folderPath(meetingID));
}

std::expected<void, FileStoreError> FileStore::emptyTrash(const QUuid& meetingID) const
{
    return removePath(trashPath(meetingID));
}

QList<QUuid> FileStore::trashedMeetings() const
{
    QList<QUuid> meetings;
    const QStringList names = QDir(m_baseURL).entryList({kTrashPrefix + u'*'},
                                                        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QUuid id = QUuid::fromString(QStringView(name).mid(kTrashPrefix.size()));
        // Only names the store made: the prefix and an identifier in its canonical text.
        if (!id.isNull() && uuidText(id) == name.mid(kTrashPrefix.size()))
            meetings.append(id);
    }
    return meetings;
}

QList<QUuid> FileStore::meetingFolders() const
{
    QList<QUuid> meetings;
    for (const QString& name : QDir(m_baseURL).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QUuid id = QUuid::fromString(name);
        // Only names the store made: an identifier in its canonical text.
        if (!id.isNull() && uuidText(id) == name)
            meetings.append(id);
    }
    return meetings;
}

std::expected<QString, FileStoreError> FileStore::directory(const QUuid& meetingID) const
{
    const QString path = folderPath(meetingID);
    if (!QDir().mkpath(path))
        return std::unexpected(FileStoreError{FileStoreError::Code::createFailed, path});
    return path;
}

QString FileStore::relativePath(const QString& filePath) const
{
    const QString path = QDir::cleanPath(filePath);
    if (path == m_baseURL)
        return {};
    // A whole-component test: "…/RecordingsOld/x" is not inside "…/Recordings".
    const QString prefix = m_baseURL.endsWith(u'/') ? m_baseURL : m_baseURL + u'/';
    if (!path.startsWith(prefix))
        return path;
    QString relative = path.mid(prefix.size());
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    while (relative.endsWith(u'/'))
        relative.chop(1);
    return relative;
}

QString FileStore::absolutePath(const QString& relativePath) const
{
    if (QDir::isAbsolutePath(relativePath))
        return QDir::cleanPath(relativePath);
    return QDir::cleanPath(m_baseURL + u'/' + relativePath);
}

std::expected<void, FileStoreError> FileStore::removeDirectory(const QUuid& meetingID) const
{
    return removePath(folderPath(meetingID));
}

} // namespace tessaro
