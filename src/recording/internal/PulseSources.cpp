#include "recording/internal/PulseSources.h"

#include "recording/internal/PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace tessaro::PulseSources {

namespace {

struct SourceQuery {
    PulseConnection* connection;
    QList<InputDevice> inputs;
};

void collectInput(pa_context*, const pa_source_info* info, int eol, void* userdata)
{
    auto* query = static_cast<SourceQuery*>(userdata);
    if (eol != 0) {
        query->connection->signal();
        return;
    }
    if (info && info->monitor_of_sink == PA_INVALID_INDEX)
        query->inputs.append({QString::fromUtf8(info->name), QString::fromUtf8(info->description)});
}

struct ServerQuery {
    PulseConnection* connection;
    QString defaultSource;
};

void collectServer(pa_context*, const pa_server_info* info, void* userdata)
{
    auto* query = static_cast<ServerQuery*>(userdata);
    if (info && info->default_source_name)
        query->defaultSource = QString::fromUtf8(info->default_source_name);
    query->connection->signal();
}

} // namespace

QList<InputDevice> inputs(PulseConnection& connection)
{
    SourceQuery query{&connection, {}};
    connection.await(pa_context_get_source_info_list(connection.context(), collectInput, &query));
    return query.inputs;
}

QString defaultSourceName(PulseConnection& connection)
{
    ServerQuery query{&connection, {}};
    connection.await(pa_context_get_server_info(connection.context(), collectServer, &query));
    return query.defaultSource;
}

std::optional<InputDevice> input(PulseConnection& connection, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    SourceQuery query{&connection, {}};
    connection.await(pa_context_get_source_info_by_name(connection.context(), name.toUtf8().constData(), collectInput, &query));
    if (query.inputs.isEmpty())
        return std::nullopt;
    return query.inputs.first();
}

std::optional<InputDevice> chooseInput(PulseConnection& connection, const QString& preferredUID)
{
    if (auto preferred = input(connection, preferredUID))
        return preferred;
    return input(connection, defaultSourceName(connection));
}

} // namespace tessaro::PulseSources
