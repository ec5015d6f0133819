#pragma once

#include <QString>
#include <QUuid>

#include <expected>

namespace tessaro {

/// A failure of the file store.
struct FileStoreError {
    enum class Code {
        baseDirectoryUnavailable, ///< the system named no application data folder
        createFailed,             ///< a folder could not be created
        removeFailed,             ///< a meeting's folder could not be removed
    };
    Code code;
    QString path;

    bool operator==(const FileStoreError& other) const { return code == other.code; }
    QString description() const;
};

/// The folder under which every meeting's files live: one subfolder per meeting, named by the
/// meeting's identifier in upper case. Records refer to files by paths relative to `baseURL()`.
/// An immutable value, safe to copy to any thread.
class FileStore {
public:
    /// Finds and creates "<application data>/Tessaro/Recordings". `applicationSupport` defaults
    /// to the application's data folder (under XDG_DATA_HOME).
    static std::expected<FileStore, FileStoreError> create(const QString& applicationSupport = {});

    /// The base folder, an absolute path without a trailing "/".
    const QString& baseURL() const { return m_baseURL; }

    /// The meeting's folder, whether or not it exists.
    QString folderPath(const QUuid& meetingID) const;
    /// The meetings that have a folder (by the names the store gives them), in no given order.
    QList<QUuid> meetingFolders() const;
    /// The meeting's folder, created when missing.
    std::expected<QString, FileStoreError> directory(const QUuid& meetingID) const;

    /// The path to store in a record: relative to the base folder when the file lies inside it
    /// (compared by whole path components), else the cleaned absolute path.
    QString relativePath(const QString& filePath) const;

    /// Resolves a stored relative path against the base folder.
    QString absolutePath(const QString& relativePath) const;

    /// Deletes the meeting's folder and its contents; nothing happens when there is none.
    std::expected<void, FileStoreError> removeDirectory(const QUuid& meetingID) const;

    /// Renames the meeting's folder to a hidden trash name beside it, so that it can be put
    /// back when the deletion of the meeting fails; nothing happens when there is none.
    std::expected<void, FileStoreError> moveToTrash(const QUuid& meetingID) const;
    /// Renames the meeting's trash folder back to the meeting's folder.
    std::expected<void, FileStoreError> restoreFromTrash(const QUuid& meetingID) const;
    /// Deletes the meeting's trash folder.
    std::expected<void, FileStoreError> emptyTrash(const QUuid& meetingID) const;
    /// The meetings whose trash folders are still there (a crash after moving them).
    QList<QUuid> trashedMeetings() const;

private:
    explicit FileStore(QString baseURL)
        : m_baseURL(std::move(baseURL))
    {
    }
    QString trashPath(const QUuid& meetingID) const;

    QString m_baseURL;
};

} // namespace tessaro
