#include "recording/internal/PulseAudioInputDevices.h"

#include "recording/internal/PulseSources.h"
#include "recording/internal/RecordingLogging.h"

#include <QMetaObject>

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace tessaro {

std::unique_ptr<PulseAudioInputDevices> PulseAudioInputDevices::create(QObject* parent,
                                                                       std::chrono::milliseconds reconnectInterval)
{
    auto connection = PulseConnection::open(u"Velmora devices"_s);
    if (!connection)
        qCWarning(lcRecording) << "No hay servidor de sonido para listar entradas; se reintentará:" << connection.error();
    return std::unique_ptr<PulseAudioInputDevices>(
        new PulseAudioInputDevices(connection ? std::move(*connection) : nullptr, reconnectInterval, parent));
}

PulseAudioInputDevices::PulseAudioInputDevices(std::unique_ptr<PulseConnection> connection,
                                               std::chrono::milliseconds reconnectInterval, QObject* parent)
    : AudioInputDevices(parent)
{
    m_reconnect.setInterval(reconnectInterval);
    connect(&m_reconnect, &QTimer::timeout, this, &PulseAudioInputDevices::reconnect);
    if (!connection) {
        m_reconnect.start();
        return;
    }
    follow(std::move(connection));
    PulseConnection::Lock lock(*m_connection);
    m_devices = PulseSources::inputs(*m_connection);
    const auto defaultInput = PulseSources::input(*m_connection, PulseSources::defaultSourceName(*m_connection));
    m_defaultUID = defaultInput ? defaultInput->uid : QString();
}

PulseAudioInputDevices::~PulseAudioInputDevices()
{
    if (!m_connection)
        return;
    PulseConnection::Lock lock(*m_connection);
    m_connection->setOnLost({});
    pa_context_set_subscribe_callback(m_connection->context(), nullptr, nullptr);
}

void PulseAudioInputDevices::follow(std::unique_ptr<PulseConnection> connection)
{
    m_connection = std::move(connection);
    PulseConnection::Lock lock(*m_connection);
    // Both events arrive on the connection's thread: the questions they lead to wait on that
    // thread, so they are asked from the object's thread; a call queued for an object that is
    // gone is dropped.
    m_connection->setOnLost([this] { QMetaObject::invokeMethod(this, &PulseAudioInputDevices::serverLost, Qt::QueuedConnection); });
    pa_context_set_subscribe_callback(
        m_connection->context(),
        [](pa_context*, pa_subscription_event_type_t, uint32_t, void* userdata) {
            auto* self = static_cast<PulseAudioInputDevices*>(userdata);
            QMetaObject::invokeMethod(self, [self] { self->refresh(); }, Qt::QueuedConnection);
        },
        this);
    m_connection->await(pa_context_subscribe(
        m_connection->context(), pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER),
        [](pa_context*, int, void* userdata) { static_cast<PulseConnection*>(userdata)->signal(); }, m_connection.get()));
}

bool PulseAudioInputDevices::refresh()
{
    if (!m_connection)
        return false;
    QList<InputDevice> devices;
    QString defaultUID;
    {
        PulseConnection::Lock lock(*m_connection);
        devices = PulseSources::inputs(*m_connection);
        const auto defaultInput = PulseSources::input(*m_connection, PulseSources::defaultSourceName(*m_connection));
        defaultUID = defaultInput ? defaultInput->uid : QString();
    }
    if (devices == m_devices && defaultUID == m_defaultUID)
        return false;
    m_devices = devices;
    m_defaultUID = defaultUID;
    Q_EMIT devicesChanged();
    return true;
}

void PulseAudioInputDevices::serverLost()
{
    if (!m_connection)
        return;
    qCWarning(lcRecording) << "El servidor de sonido desapareció; se reintentará la conexión.";
    {
        PulseConnection::Lock lock(*m_connection);
        m_connection->setOnLost({});
        pa_context_set_subscribe_callback(m_connection->context(), nullptr, nullptr);
    }
    m_connection.reset();
    m_devices.clear();
    m_defaultUID.clear();
    m_reconnect.start();
    Q_EMIT devicesChanged();
}

void PulseAudioInputDevices::reconnect()
{
    auto connection = PulseConnection::open(u"Velmora devices"_s);
    if (!connection)
        return;
    qCInfo(lcRecording) << "El servidor de sonido volvió.";
    m_reconnect.stop();
    follow(std::move(*connection));
    // An empty list before and after still changed: the server is back.
    if (!refresh())
        Q_EMIT devicesChanged();
}

} // namespace tessaro
