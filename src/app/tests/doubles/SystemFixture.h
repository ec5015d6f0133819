#pragma once

#include "app/SystemInformation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tessaro::testing {

/// Processor descriptions as the kernel writes them, trimmed to what matters.
inline const QByteArray kCpuinfoWithAvx2 = "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                           "flags\t\t: fpu vme sse sse2 avx avx2 bmi2\n\n"
                                           "processor\t: 1\nflags\t\t: fpu vme sse sse2 avx avx2 bmi2\n";
inline const QByteArray kCpuinfoWithoutAvx2 = "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                              "flags\t\t: fpu vme sse sse2 sse4_2 avx\n";

/// A computer described by real files in a private folder: /proc/cpuinfo and the firmware's
/// machine description.
class SystemFixture {
public:
    SystemFixture() { QDir(m_folder.path()).mkpath(QStringLiteral("dmi")); }

    void writeCpuinfo(const QByteArray& text) { write(QStringLiteral("cpuinfo"), text); }
    void writeDmi(const QString& name, const QByteArray& text) { write(QStringLiteral("dmi/") + name, text); }

    SystemInformation system(const QString& architecture = QStringLiteral("x86_64"),
                             const QString& systemName = QStringLiteral("Debian GNU/Linux 12 (bookworm)")) const
    {
        return SystemInformation({architecture, m_folder.filePath(QStringLiteral("cpuinfo")), m_folder.filePath(QStringLiteral("dmi")),
                                  systemName});
    }

private:
    void write(const QString& name, const QByteArray& text)
    {
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    QTemporaryDir m_folder;
};

} // namespace tessaro::testing
