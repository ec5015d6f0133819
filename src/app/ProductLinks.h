#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace tessaro {

/// Opens an address with the desktop's handler (browser, mail client, file manager); true
/// when a handler took it.
using UrlOpener = std::function<bool(const QUrl&)>;

/// The product's support page, opened from the compatibility gate.
inline QUrl supportPageUrl()
{
    return QUrl(QStringLiteral("https://velmora.app/support"));
}

/// The product's support e-mail address, shown verbatim.
inline QString supportMailAddress()
{
    return QStringLiteral("support@velmora.app");
}

/// The "mailto:" address that starts a new message to support.
inline QUrl supportMailUrl()
{
    return QUrl(QStringLiteral("mailto:") + supportMailAddress());
}

/// The product's promise about where it runs, shown on the gate and in the About pane.
QString exclusivityNotice();

/// The product's promise about where its AI runs, shown in the About pane.
QString aiNotice();

} // namespace tessaro
