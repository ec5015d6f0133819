#include "mcp/tests/support/MCPChildProcess.h"

#include "mcp/MCPAccessSetting.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTest>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

MCPChildProcess::MCPChildProcess()
{
    for (const QString& folder : {u"data"_s, u"config"_s, u"cache"_s, u"runtime"_s}) {
        QDir().mkpath(m_root.filePath(folder));
        QFile::setPermissions(m_root.filePath(folder),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

MCPChildProcess::~MCPChildProcess()
{
    m_outputReader.waitForFinished(10000);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

QString MCPChildProcess::dataHome() const
{
    return m_root.filePath(u"data"_s);
}

QString MCPChildProcess::configHome() const
{
    return m_root.filePath(u"config"_s);
}

QString MCPChildProcess::appDataFolder() const
{
    return dataHome() + u"/Orvanta/Tessaro"_s;
}

QString MCPChildProcess::databasePath() const
{
    return appDataFolder() + u"/default.store"_s;
}

void MCPChildProcess::setAccessEnabled(bool enabled)
{
    // Where QSettings("Orvanta", "Tessaro") of the child reads.
    QSettings settings(configHome() + u"/Orvanta/Tessaro.conf"_s, QSettings::IniFormat);
    settings.setValue(MCPAccessSetting::key, enabled);
    settings.sync();
}

bool MCPChildProcess::start(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, dataHome());
    environment.insert(u"XDG_CONFIG_HOME"_s, configHome());
    environment.insert(u"XDG_CACHE_HOME"_s, m_root.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_root.filePath(u"runtime"_s));
    environment.insert(u"HOME"_s, m_root.path());
    // MCP mode must need no display.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    m_process.setProcessEnvironment(environment);
    m_process.start(QStringLiteral(TESSARO_EXECUTABLE), QStringList{u"--mcp"_s} + arguments);
    return m_process.waitForStarted(10000);
}

bool MCPChildProcess::startWithOutputClosed()
{
    m_process.setStandardOutputProcess(&m_outputReader);
    if (!start())
        return false;
    m_outputReader.start(u"true"_s, {});
    return m_outputReader.waitForFinished(10000);
}

bool MCPChildProcess::write(const QByteArray& bytes)
{
    if (m_process.write(bytes) != bytes.size())
        return false;
    while (m_process.bytesToWrite() > 0) {
        if (!m_process.waitForBytesWritten(10000))
            return false;
    }
    return true;
}

bool MCPChildProcess::writeLine(const QByteArray& line)
{
    return write(line + '\n');
}

std::optional<QByteArray> MCPChildProcess::readLine(int timeoutMs)
{
    const auto lineEnd = [this] { return m_output.indexOf('\n'); };
    // Whether a line came is read from the buffer below.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            m_output += m_process.readAllStandardOutput();
            return lineEnd() >= 0 || m_process.state() == QProcess::NotRunning;
        },
        timeoutMs));
    m_output += m_process.readAllStandardOutput();
    const qsizetype end = lineEnd();
    if (end < 0)
        return std::nullopt;
    QByteArray line = m_output.left(end);
    m_output.remove(0, end + 1);
    return line;
}

std::optional<JSONValue> MCPChildProcess::call(const JSONValue& request, int timeoutMs)
{
    const auto line = request.encoded();
    if (!line || !writeLine(*line))
        return std::nullopt;
    const std::optional<QByteArray> answer = readLine(timeoutMs);
    if (!answer)
        return std::nullopt;
    auto value = JSONValue::decode(*answer);
    if (!value)
        return std::nullopt;
    return *value;
}

std::optional<JSONValue> MCPChildProcess::callTool(int id, const QString& name, const JSONValue& arguments,
                                                   int timeoutMs)
{
    return call(JSONValue::object({
                    {u"jsonrpc"_s, u"2.0"_s},
                    {u"id"_s, id},
                    {u"method"_s, u"tools/call"_s},
                    {u"params"_s, JSONValue::object({{u"name"_s, name}, {u"arguments"_s, arguments}})},
                }),
                timeoutMs);
}

bool MCPChildProcess::staysSilent(int milliseconds)
{
    m_process.waitForReadyRead(milliseconds);
    m_output += m_process.readAllStandardOutput();
    return m_output.isEmpty();
}

void MCPChildProcess::closeInput()
{
    m_process.closeWriteChannel();
}

std::optional<int> MCPChildProcess::waitForExit(int timeoutMs)
{
    if (!m_process.waitForFinished(timeoutMs) && m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
        return std::nullopt;
    }
    m_output += m_process.readAllStandardOutput();
    if (m_process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process.exitCode();
}

QByteArray MCPChildProcess::standardError()
{
    m_error += m_process.readAllStandardError();
    return m_error;
}

QByteArray MCPChildProcess::unreadOutput()
{
    m_output += m_process.readAllStandardOutput();
    return m_output;
}

} // namespace tessaro::testing
