#pragma once

#include "recording/AudioInputDevices.h"

namespace tessaro::testing {

/// `AudioInputDevices` over a list the test sets; announces every change like the sound server.
class InMemoryAudioInputDevices final : public AudioInputDevices {
public:
    using AudioInputDevices::AudioInputDevices;

    QList<InputDevice> inputDevices() const override { return m_devices; }
    QString defaultDeviceUID() const override { return m_devices.isEmpty() ? QString() : m_devices.first().uid; }
    bool serverReachable() const override { return m_reachable; }

    /// Replaces the inputs and announces it.
    void setDevices(QList<InputDevice> devices)
    {
        m_devices = std::move(devices);
        Q_EMIT devicesChanged();
    }

    /// The server goes away (its inputs with it) or comes back with `devices`; announced.
    void setServerReachable(bool reachable, QList<InputDevice> devices = {})
    {
        m_reachable = reachable;
        m_devices = reachable ? std::move(devices) : QList<InputDevice>{};
        Q_EMIT devicesChanged();
    }

private:
    QList<InputDevice> m_devices;
    bool m_reachable = true;
};

} // namespace tessaro::testing
