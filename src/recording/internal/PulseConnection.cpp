#include "recording/internal/PulseConnection.h"

#include "recording/internal/RecordingLogging.h"

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace tessaro {

void PulseConnection::onContextState(pa_context* context, void* userdata)
{
    auto* connection = static_cast<PulseConnection*>(userdata);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        pa_threaded_mainloop_signal(connection->m_loop, 0);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        pa_threaded_mainloop_signal(connection->m_loop, 0);
        if (connection->m_onLost)
            connection->m_onLost();
        break;
    default:
        break;
    }
}

std::expected<std::unique_ptr<PulseConnection>, QString> PulseConnection::open(const QString& clientName)
{
    std::unique_ptr<PulseConnection> connection(new PulseConnection);
    connection->m_loop = pa_threaded_mainloop_new();
    if (!connection->m_loop)
        return std::unexpected(u"no event loop"_s);
    connection->m_context = pa_context_new(pa_threaded_mainloop_get_api(connection->m_loop), clientName.toUtf8().constData());
    if (!connection->m_context)
        return std::unexpected(u"no context"_s);
    pa_context_set_state_callback(connection->m_context, onContextState, connection.get());
    if (pa_threaded_mainloop_start(connection->m_loop) < 0)
        return std::unexpected(u"no event thread"_s);

    Lock lock(*connection);
    // Without a server there is nothing to record from; never spawn one behind the user's back.
    if (pa_context_connect(connection->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return std::unexpected(connection->lastError());
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(connection->m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            return std::unexpected(connection->lastError());
        pa_threaded_mainloop_wait(connection->m_loop);
    }
    return connection;
}

PulseConnection::~PulseConnection()
{
    if (m_context) {
        {
            Lock lock(*this);
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
        }
    }
    if (m_loop)
        pa_threaded_mainloop_stop(m_loop);
    if (m_context)
        pa_context_unref(m_context);
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

PulseConnection::Lock::Lock(PulseConnection& connection)
    : m_loop(connection.m_loop)
{
    pa_threaded_mainloop_lock(m_loop);
}

PulseConnection::Lock::~Lock()
{
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseConnection::await(pa_operation* operation)
{
    if (!operation)
        return;
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
            pa_operation_cancel(operation);
            break;
        }
        pa_threaded_mainloop_wait(m_loop);
    }
    pa_operation_unref(operation);
}

bool PulseConnection::isConnected() const
{
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
}

void PulseConnection::signal()
{
    pa_threaded_mainloop_signal(m_loop, 0);
}

void PulseConnection::wait()
{
    pa_threaded_mainloop_wait(m_loop);
}

QString PulseConnection::lastError() const
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(m_context)));
}

} // namespace tessaro
