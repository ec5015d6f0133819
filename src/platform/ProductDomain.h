#pragma once

#include <QString>

namespace tessaro {

/// The product's own web domain. Offline mode never lets a request reach it or its subdomains.
QString productWebDomain();

/// Whether `host` (any case) is the product's web domain or one of its subdomains.
bool isProductWebHost(const QString& host);

} // namespace tessaro
