#include "platform/tests/doubles/ManagedPreferencesFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {

QString ManagedPreferencesFolder::userName()
{
    return u"ana.garcia"_s;
}

ManagedPreferencesFolder::ManagedPreferencesFolder() = default;

QString ManagedPreferencesFolder::path() const
{
    return m_folder.path();
}

QString ManagedPreferencesFolder::filePath(Source source) const
{
    const QStringList files = ManagedConfiguration::managedPreferenceFiles(path(), userName());
    return files.at(static_cast<qsizetype>(source));
}

QString ManagedPreferencesFolder::write(Source source, const QList<ManagedEntry>& entries, mode_t mode)
{
    return writeDocument(source, document(entries), mode);
}

QString ManagedPreferencesFolder::writeDocument(Source source, const QByteArray& contents, mode_t mode)
{
    const QString file = filePath(source);
    QDir().mkpath(QFileInfo(file).path());
    QFile output(file);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(contents) != contents.size())
        qFatal("No se pudo escribir %s", qPrintable(file));
    output.close();
    ::chmod(QFile::encodeName(file).constData(), mode);
    return file;
}

ManagedConfiguration ManagedPreferencesFolder::load() const
{
    return ManagedConfiguration::load(ManagedConfiguration::managedPreferenceFiles(path(), userName()), ::getuid());
}

QByteArray ManagedPreferencesFolder::document(const QList<ManagedEntry>& entries)
{
    QString body = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                   "<plist version=\"1.0\">\n<dict>\n"_s;
    for (const auto& [key, value] : entries)
        body += u"  <key>"_s + key.toHtmlEscaped() + u"</key>\n  "_s + value + u'\n';
    body += u"</dict>\n</plist>\n"_s;
    return body.toUtf8();
}

} // namespace tessaro::testing
