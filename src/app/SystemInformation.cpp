#include "app/SystemInformation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // /proc files report size 0, so they are read to their end rather than by size.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString firmwareValue(const QString& folder, const QString& name)
{
    return QString::fromUtf8(readAll(QDir(folder).filePath(name))).simplified();
}

bool hasFlag(const QByteArray& cpuinfo, const QByteArray& flag)
{
    for (const QByteArray& line : cpuinfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "flags")
            continue;
        if (line.mid(colon + 1).simplified().split(' ').contains(flag))
            return true;
    }
    return false;
}

} // namespace

SystemInformationSources SystemInformationSources::current()
{
    return {QSysInfo::currentCpuArchitecture(), u"/proc/cpuinfo"_s, u"/sys/class/dmi/id"_s,
            QSysInfo::prettyProductName()};
}

SystemInformation::SystemInformation(SystemInformationSources sources)
    : m_sources(std::move(sources))
{
}

bool SystemInformation::processorSupported() const
{
    if (m_sources.architecture == u"arm64")
        return true;
    return m_sources.architecture == u"x86_64" && hasFlag(readAll(m_sources.cpuinfoPath), "avx2");
}

QString SystemInformation::hardwareModel() const
{
    const QString vendor = firmwareValue(m_sources.dmiFolder, u"sys_vendor"_s);
    const QString product = firmwareValue(m_sources.dmiFolder, u"product_name"_s);
    // Some makers repeat their name in the product name; it is shown once.
    QString model = product.startsWith(vendor, Qt::CaseInsensitive) ? product : QString(vendor + u' ' + product).trimmed();
    if (model.isEmpty())
        model = QCoreApplication::translate("tessaro::SystemInformation", "Computer");
    return model;
}

QString SystemInformation::systemVersionText() const
{
    return m_sources.systemName;
}

} // namespace tessaro
