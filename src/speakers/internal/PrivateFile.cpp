#include "speakers/internal/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tessaro {

using namespace Qt::StringLiterals;

std::expected<void, QString> writePrivateFile(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions privateFolder = privateFile | QFileDevice::ExeOwner;
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, privateFolder))
        return std::unexpected(folder);
    const QString path = QDir(folder).filePath(fileName);
    QSaveFile file(path);
    // The temporary file is made private before the voices go into it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(privateFile) || file.write(bytes) != bytes.size()
        || !file.commit())
        return std::unexpected(path + u": "_s + file.errorString());
    if (!QFile::setPermissions(path, privateFile))
        return std::unexpected(path);
    return {};
}

} // namespace tessaro
