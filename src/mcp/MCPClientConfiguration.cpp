#include "mcp/MCPClientConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessaro::MCPClientConfiguration {

using namespace Qt::StringLiterals;

QString clientConfiguration(const QString& executablePath)
{
    // Qt keeps object keys sorted and never escapes "/".
    const QJsonObject server{{u"command"_s, executablePath}, {u"args"_s, QJsonArray{u"--mcp"_s}}};
    const QJsonObject configuration{{u"mcpServers"_s, QJsonObject{{u"velmora"_s, server}}}};
    return QString::fromUtf8(QJsonDocument(configuration).toJson(QJsonDocument::Indented));
}

QString addCommand(const QString& executablePath)
{
    return u"claude mcp add velmora -- "_s + posixShellQuoted(executablePath) + u" --mcp"_s;
}

QString posixShellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', u"'\\''"_s);
    return u'\'' + quoted + u'\'';
}

} // namespace tessaro::MCPClientConfiguration
