#pragma once

#include "recording/AudioInputDevices.h"
#include "recording/internal/PulseConnection.h"

#include <QTimer>

#include <chrono>
#include <memory>

namespace tessaro {

/// `AudioInputDevices` from the sound server's sources. The server's change events arrive on
/// the connection's thread; the list is read again on the object's own thread. When the server
/// goes away the list empties and a connection is tried again every `reconnectInterval` until
/// the server is back.
class PulseAudioInputDevices final : public AudioInputDevices {
    Q_OBJECT
public:
    /// Connects and reads the list; without a server it starts unreachable and keeps trying.
    static std::unique_ptr<PulseAudioInputDevices>
    create(QObject* parent = nullptr, std::chrono::milliseconds reconnectInterval = std::chrono::seconds(2));
    ~PulseAudioInputDevices() override;

    QList<InputDevice> inputDevices() const override { return m_devices; }
    QString defaultDeviceUID() const override { return m_defaultUID; }
    bool serverReachable() const override { return m_connection != nullptr; }

private:
    PulseAudioInputDevices(std::unique_ptr<PulseConnection> connection, std::chrono::milliseconds reconnectInterval,
                           QObject* parent);
    void follow(std::unique_ptr<PulseConnection> connection);
    /// Reads the list again; true when it changed and `devicesChanged` was emitted.
    bool refresh();
    void serverLost();
    void reconnect();

    std::unique_ptr<PulseConnection> m_connection;
    QList<InputDevice> m_devices;
    QString m_defaultUID;
    QTimer m_reconnect;
};

} // namespace tessaro
