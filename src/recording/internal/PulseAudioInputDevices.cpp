#include "recording/internal/PulseAudioInputDevices.h"

#include "recording/CaptureError.h"
#include "recording/internal/PulseSources.h"
#include "recording/internal/RecordingLogging.h"

#include <QMetaObject>

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace tessaro {

std::expected<std::unique_ptr<PulseAudioInputDevices>, CaptureError> PulseAudioInputDevices::create(QObject* parent)
{
    auto connection = PulseConnection::open(u"Velmora devices"_s);
    if (!connection) {
        qCWarning(lcRecording) << "No hay servidor de sonido para listar entradas:" << connection.error();
        return std::unexpected(CaptureError::stream(connection.error()));
    }
    return std::unique_ptr<PulseAudioInputDevices>(new PulseAudioInputDevices(std::move(*connection), parent));
}

PulseAudioInputDevices::PulseAudioInputDevices(std::unique_ptr<PulseConnection> connection, QObject* parent)
    : AudioInputDevices(parent)
    , m_connection(std::move(connection))
{
    PulseConnection::Lock lock(*m_connection);
    m_devices = PulseSources::inputs(*m_connection);
    const auto defaultInput = PulseSources::input(*m_connection, PulseSources::defaultSourceName(*m_connection));
    m_defaultUID = defaultInput ? defaultInput->uid : QString();
    pa_context_set_subscribe_callback(
        m_connection->context(),
        [](pa_context*, pa_subscription_event_type_t, uint32_t, void* userdata) {
            // The questions wait on the event thread, so they are asked from the object's thread;
            // a call queued for an object that is gone is dropped.
            auto* self = static_cast<PulseAudioInputDevices*>(userdata);
            QMetaObject::invokeMethod(self, [self] { self->refresh(); }, Qt::QueuedConnection);
        },
        this);
    m_connection->await(pa_context_subscribe(
        m_connection->context(), pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER),
        [](pa_context*, int, void* userdata) { static_cast<PulseConnection*>(userdata)->signal(); }, m_connection.get()));
}

PulseAudioInputDevices::~PulseAudioInputDevices()
{
    PulseConnection::Lock lock(*m_connection);
    pa_context_set_subscribe_callback(m_connection->context(), nullptr, nullptr);
}

void PulseAudioInputDevices::refresh()
{
    QList<InputDevice> devices;
    QString defaultUID;
    {
        PulseConnection::Lock lock(*m_connection);
        devices = PulseSources::inputs(*m_connection);
        const auto defaultInput = PulseSources::input(*m_connection, PulseSources::defaultSourceName(*m_connection));
        defaultUID = defaultInput ? defaultInput->uid : QString();
    }
    if (devices == m_devices && defaultUID == m_defaultUID)
        return;
    m_devices = devices;
    m_defaultUID = defaultUID;
    Q_EMIT devicesChanged();
}

} // namespace tessaro
