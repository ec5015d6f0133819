#pragma once

#include <QString>

namespace tessaro {

/// Where the facts about this computer come from; tests point them at fixtures.
struct SystemInformationSources {
    /// The processor architecture as QSysInfo names it ("x86_64", "arm64", ...).
    QString architecture;
    /// The kernel's processor description, normally /proc/cpuinfo.
    QString cpuinfoPath;
    /// The firmware's description of the machine, normally /sys/class/dmi/id.
    QString dmiFolder;
    /// The operating system's name and version for people.
    QString systemName;

    /// The running computer's sources.
    static SystemInformationSources current();
};

/// What the compatibility gate and the diagnostics screen need to know about this computer.
class SystemInformation {
public:
    explicit SystemInformation(SystemInformationSources sources);

    /// True on x86-64 with AVX2 and on 64-bit ARM: the processors the speech and language
    /// models are built for. An unreadable processor description counts as unsupported.
    bool processorSupported() const;

    /// The maker and model of the machine ("LENOVO ThinkPad X1 Carbon"), or "Computer" when
    /// the firmware names neither.
    QString hardwareModel() const;

    /// The operating system's name and version, such as "Debian GNU/Linux 12 (bookworm)".
    QString systemVersionText() const;

private:
    SystemInformationSources m_sources;
};

} // namespace tessaro
