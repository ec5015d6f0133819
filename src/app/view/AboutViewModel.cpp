#include "app/view/AboutViewModel.h"

#include "app/internal/AppLogging.h"

#include <QFile>

namespace tessaro {

AboutViewModel::AboutViewModel(AppVersion version, UrlOpener openUrl, QObject* parent)
    : QObject(parent)
    , m_version(std::move(version))
    , m_openUrl(std::move(openUrl))
{
}

QString AboutViewModel::supportAddress() const
{
    return tessaro::supportMailAddress();
}

QString AboutViewModel::exclusivityNotice() const
{
    return tessaro::exclusivityNotice();
}

QString AboutViewModel::aiNotice() const
{
    return tessaro::aiNotice();
}

void AboutViewModel::writeToSupport()
{
    if (!m_openUrl(supportMailUrl()))
        qCWarning(lcApp) << "No se pudo abrir el cliente de correo para escribir a soporte";
}

QString AboutViewModel::releaseNotes() const
{
    QFile notes(QStringLiteral(":/Tessaro/App/releasenotes/%1.md").arg(m_version.shortVersion.value_or(QString())));
    if (!notes.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(notes.readAll());
}

void AboutViewModel::showWhatsNew()
{
    Q_EMIT whatsNewRequested(m_version.shortVersion.value_or(QString()));
}

} // namespace tessaro
