#include "mcp/view/ConnectAISectionModel.h"

#include "mcp/MCPAccessSetting.h"
#include "mcp/MCPClientConfiguration.h"
#include "mcp/internal/MCPLogging.h"

#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

ConnectAISectionModel::ConnectAISectionModel(QSettings& settings, QString executablePath, ClipboardWriter copyText,
                                             LinkOpener openLink, Sleep sleep, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_executablePath(std::move(executablePath))
    , m_copyText(std::move(copyText))
    , m_openLink(std::move(openLink))
    , m_sleep(std::move(sleep))
    , m_accessEnabled(MCPAccessSetting::isEnabled(settings))
{
}

ConnectAISectionModel::~ConnectAISectionModel() = default;

QString ConnectAISectionModel::copiedName() const
{
    if (!m_copied)
        return {};
    return *m_copied == CopyTarget::claudeDesktop ? u"claudeDesktop"_s : u"claudeCode"_s;
}

QString ConnectAISectionModel::textFor(CopyTarget target) const
{
    return target == CopyTarget::claudeDesktop ? MCPClientConfiguration::clientConfiguration(m_executablePath)
                                               : MCPClientConfiguration::addCommand(m_executablePath);
}

void ConnectAISectionModel::setAccessEnabled(bool enabled)
{
    m_settings.setValue(MCPAccessSetting::key, enabled);
    // A running MCP server reads the file on its next tool call, not when this process gets round to it.
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        qCWarning(lcMCP) << "Could not write the MCP access setting:" << m_settings.status();
    if (m_accessEnabled == enabled)
        return;
    m_accessEnabled = enabled;
    Q_EMIT accessEnabledChanged();
}

void ConnectAISectionModel::openGuide()
{
    if (!m_openLink(guideAddress()))
        qCWarning(lcMCP) << "Could not open the MCP guide";
}

QUrl ConnectAISectionModel::guideAddress()
{
    return QUrl(u"https://velmora.app/help/connect-ai"_s);
}

void ConnectAISectionModel::copy(CopyTarget target)
{
    if (!canCopy())
        return;
    m_copyText(textFor(target));
    setCopied(target);
    hideConfirmationLater(QPointer<ConnectAISectionModel>(this), m_sleep, ++m_copyCount);
}

QCoro::Task<> ConnectAISectionModel::hideConfirmationLater(QPointer<ConnectAISectionModel> self, Sleep sleep,
                                                           quint64 copyNumber)
{
    co_await sleep(confirmationTime);
    // A later copy shows its own confirmation for its own full time.
    if (self && self->m_copyCount == copyNumber)
        self->setCopied(std::nullopt);
}

void ConnectAISectionModel::setCopied(std::optional<CopyTarget> copied)
{
    if (m_copied == copied)
        return;
    m_copied = copied;
    Q_EMIT copiedChanged();
}

} // namespace tessaro
