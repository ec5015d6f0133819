#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace tessaro::testing {

/// Files a user might pick or drop, written into a folder of their own.
class PhotoFiles {
public:
    PhotoFiles();

    /// A small whiteboard picture encoded by the file name's extension ("png", "jpg").
    QUrl image(const QString& name) const;
    /// A file holding these bytes.
    QUrl file(const QString& name, const QByteArray& bytes) const;
    /// A file name in the folder that nothing was written to.
    QUrl missing(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

} // namespace tessaro::testing
