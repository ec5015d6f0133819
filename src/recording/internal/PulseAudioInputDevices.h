#pragma once

#include "recording/AudioInputDevices.h"
#include "recording/CaptureError.h"
#include "recording/internal/PulseConnection.h"

#include <expected>
#include <memory>

namespace tessaro {

/// `AudioInputDevices` from the sound server's sources. The server's change events arrive on
/// the connection's thread; the list is read again on the object's own thread.
class PulseAudioInputDevices final : public AudioInputDevices {
    Q_OBJECT
public:
    /// Connects and reads the list; fails with `streamFailed` when there is no server.
    static std::expected<std::unique_ptr<PulseAudioInputDevices>, CaptureError> create(QObject* parent = nullptr);
    ~PulseAudioInputDevices() override;

    QList<InputDevice> inputDevices() const override { return m_devices; }
    QString defaultDeviceUID() const override { return m_defaultUID; }

private:
    PulseAudioInputDevices(std::unique_ptr<PulseConnection> connection, QObject* parent);
    void refresh();

    std::unique_ptr<PulseConnection> m_connection;
    QList<InputDevice> m_devices;
    QString m_defaultUID;
};

} // namespace tessaro
