#pragma once

#include "recording/AudioInputDevices.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

class PulseConnection;

/// Synchronous questions about the server's sources; each is asked from outside the event
/// thread while holding the connection's lock.
namespace PulseSources {

/// The sources that are inputs (not monitors of outputs), in the server's order.
QList<InputDevice> inputs(PulseConnection& connection);
/// The name of the default source, empty when the server names none.
QString defaultSourceName(PulseConnection& connection);
/// The input called `name`; absent when there is none or it is the monitor of an output.
std::optional<InputDevice> input(PulseConnection& connection, const QString& name);
/// The input to record from: `preferredUID` when it names an input, else the default source
/// when that is an input; absent when neither is.
std::optional<InputDevice> chooseInput(PulseConnection& connection, const QString& preferredUID);

} // namespace PulseSources

} // namespace tessaro
