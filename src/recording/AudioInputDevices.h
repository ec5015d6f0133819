#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace tessaro {

/// An audio input the user can choose as the recording microphone.
struct InputDevice {
    QString uid;    ///< the sound server's name of the source; stored as "preferredMicrophoneID"
    QString name;   ///< the description shown to the user

    friend bool operator==(const InputDevice&, const InputDevice&) = default;
};

/// The audio inputs the user can record from (monitors of outputs are not inputs), kept
/// current while the sound server adds and removes them. Lives on the GUI thread.
class AudioInputDevices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The inputs in the sound server's order; empty when there is none.
    virtual QList<InputDevice> inputDevices() const = 0;
    /// The uid of the system default input, empty when the default is no input of the list.
    virtual QString defaultDeviceUID() const = 0;
    /// False while the sound server cannot be reached; the list is empty then.
    virtual bool serverReachable() const { return true; }

Q_SIGNALS:
    /// The list, the default input or the server's reachability changed.
    void devicesChanged();
};

} // namespace tessaro
