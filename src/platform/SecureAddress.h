#pragma once

#include <QUrl>

namespace tessaro {

/// Whether what is sent to `url` stays private on its way: an https URL, or a plain http URL
/// to this computer ("localhost" or a loopback address). False for an invalid URL or one
/// without a host.
bool isSecureAddress(const QUrl& url);

} // namespace tessaro
