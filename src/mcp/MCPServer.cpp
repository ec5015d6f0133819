#include "mcp/MCPServer.h"

#include "mcp/MCPToolbox.h"
#include "mcp/internal/MCPLogging.h"
#include "mcp/internal/StandardStreams.h"

#include <QCoreApplication>

#include <csignal>

#include <unistd.h>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString jsonRpcVersion = u"2.0"_s;

/// Written when not even the internal error could be encoded.
constexpr QByteArrayView lastResortLine = R"({"error":{"code":-32603,"message":"Internal error"},"id":null,"jsonrpc":"2.0"})";

bool isValidId(const JSONValue& id)
{
    const auto kind = id.kind();
    return kind == JSONValue::Kind::integer || kind == JSONValue::Kind::floating || kind == JSONValue::Kind::string;
}

} // namespace

const QStringList MCPServer::protocolVersions{u"2025-06-18"_s, u"2025-03-26"_s, u"2024-11-05"_s};

MCPServer::MCPServer(std::function<std::optional<MCPInputLine>()> readLine,
                     std::function<bool(const QByteArray&)> write, MCPToolSet toolbox, QString serverVersion)
    : m_readLine(std::move(readLine))
    , m_write(std::move(write))
    , m_toolbox(std::move(toolbox))
    , m_serverVersion(std::move(serverVersion))
{
}

void MCPServer::serveStandardStreams()
{
    // A client that goes away makes writes fail instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    LineReader input(STDIN_FILENO, maximumLineBytes);
    const std::unique_ptr<MCPToolbox> toolbox = MCPToolbox::standard();
    const QString version = QCoreApplication::applicationVersion();
    MCPServer server([&input] { return input.readLine(); },
                     [](const QByteArray& line) { return writeLine(STDOUT_FILENO, line); }, toolbox->toolSet(),
                     version.isEmpty() ? u"0"_s : version);
    server.run();
}

void MCPServer::run()
{
    qCInfo(lcMCP) << "MCP server started";
    while (true) {
        const std::optional<MCPInputLine> line = m_readLine();
        if (!line) {
            qCInfo(lcMCP) << "MCP input closed";
            return;
        }
        const std::optional<QByteArray> answer = handleLine(*line);
        if (answer && !m_write(*answer)) {
            qCInfo(lcMCP) << "MCP output closed";
            return;
        }
    }
}

std::optional<QByteArray> MCPServer::handleLine(const MCPInputLine& line)
{
    if (line.overLong) {
        qCCritical(lcMCP) << "MCP parse error: a line longer than" << maximumLineBytes << "bytes";
        return send(errorResponse(JSONValue(), MCPError::parseError, u"Parse error"_s));
    }
    const QByteArray text = line.text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const auto message = JSONValue::decode(text);
    if (!message) {
        qCCritical(lcMCP) << "MCP parse error";
        return send(errorResponse(JSONValue(), MCPError::parseError, u"Parse error"_s));
    }
    const std::optional<JSONValue> response = handleRequest(*message);
    if (!response)
        return std::nullopt;
    return send(*response);
}

std::optional<JSONValue> MCPServer::handleRequest(const JSONValue& message)
{
    const JSONValue::Object* members = message.objectValue();
    if (!members || members->empty())
        return errorResponse(JSONValue(), MCPError::invalidRequest, u"Invalid Request"_s);
    const std::optional<JSONValue> id = message.member(u"id"_s);
    const JSONValue responseId = id && isValidId(*id) ? *id : JSONValue();
    const std::optional<JSONValue> methodValue = message.member(u"method"_s);
    const QString* method = methodValue ? methodValue->stringValue() : nullptr;
    const std::optional<JSONValue> version = message.member(u"jsonrpc"_s);
    const bool isJsonRpc = version && version->stringValue() && *version->stringValue() == jsonRpcVersion;

    if (!method) {
        if (id && (message.member(u"result"_s) || message.member(u"error"_s)))
            return std::nullopt; // an answer from the client
        return errorResponse(responseId, MCPError::invalidRequest, u"Invalid Request"_s);
    }
    if (!isJsonRpc) {
        if (!id)
            return std::nullopt;
        return errorResponse(responseId, MCPError::invalidRequest, u"Invalid Request"_s);
    }
    if (!id) {
        qCDebug(lcMCP).noquote() << "MCP notification" << *method;
        return std::nullopt;
    }
    if (!isValidId(*id))
        return errorResponse(JSONValue(), MCPError::invalidRequest, u"Invalid id"_s);
    JSONValue params = JSONValue(JSONValue::Object{});
    if (const std::optional<JSONValue> given = message.member(u"params"_s)) {
        if (!given->isObject())
            return errorResponse(*id, MCPError::invalidParams, u"params must be an object"_s);
        params = *given;
    }
    auto result = dispatch(*method, params);
    if (!result)
        return errorResponse(*id, result.error().code, result.error().message);
    return JSONValue::object({{u"jsonrpc"_s, jsonRpcVersion}, {u"id"_s, *id}, {u"result"_s, std::move(*result)}});
}

std::expected<JSONValue, MCPError> MCPServer::dispatch(const QString& method, const JSONValue& params)
{
    if (method == u"initialize"_s) {
        const std::optional<JSONValue> version = params.member(u"protocolVersion"_s);
        const QString* text = version ? version->stringValue() : nullptr;
        return initializeResult(text ? std::optional<QString>(*text) : std::nullopt);
    }
    if (method == u"ping"_s)
        return JSONValue(JSONValue::Object{});
    if (method == u"tools/list"_s)
        return JSONValue::object({{u"tools"_s, m_toolbox.tools()}});
    if (method == u"tools/call"_s) {
        const std::optional<JSONValue> name = params.member(u"name"_s);
        if (!name || !name->stringValue())
            return std::unexpected(MCPError{MCPError::invalidParams, u"Missing tool name"_s});
        JSONValue arguments = JSONValue(JSONValue::Object{});
        if (const std::optional<JSONValue> given = params.member(u"arguments"_s); given && !given->isNull()) {
            if (!given->isObject())
                return std::unexpected(MCPError{MCPError::invalidParams, u"arguments must be an object"_s});
            arguments = *given;
        }
        auto result = m_toolbox.call(*name->stringValue(), arguments);
        if (!result)
            return std::unexpected(result.error());
        return result->json();
    }
    return std::unexpected(MCPError{MCPError::methodNotFound, u"Method not found: "_s + method});
}

JSONValue MCPServer::initializeResult(const std::optional<QString>& requestedVersion) const
{
    const QString version =
        requestedVersion && protocolVersions.contains(*requestedVersion) ? *requestedVersion : protocolVersions.first();
    return JSONValue::object({
        {u"protocolVersion"_s, version},
        {u"capabilities"_s, JSONValue::object({{u"tools"_s, JSONValue(JSONValue::Object{})}})},
        {u"serverInfo"_s, JSONValue::object({{u"name"_s, QString::fromLatin1(serverName)}, {u"version"_s, m_serverVersion}})},
        {u"instructions"_s,
         u"Read-only access to the user's Velmora meetings on this computer: list and search meetings, read their "
         "summary, decisions and tasks, and page through transcripts. Dates are ISO 8601 in the user's time zone."_s},
    });
}

JSONValue MCPServer::errorResponse(const JSONValue& id, int code, const QString& message)
{
    return JSONValue::object({
        {u"jsonrpc"_s, jsonRpcVersion},
        {u"id"_s, id},
        {u"error"_s, JSONValue::object({{u"code"_s, code}, {u"message"_s, message}})},
    });
}

QByteArray MCPServer::send(const JSONValue& response)
{
    if (auto line = response.encoded())
        return *line;
    qCCritical(lcMCP) << "MCP could not encode a response";
    const std::optional<JSONValue> id = response.member(u"id"_s);
    const JSONValue fallback =
        errorResponse(id.value_or(JSONValue()), MCPError::internalError, u"Could not encode the response"_s);
    if (auto line = fallback.encoded())
        return *line;
    return lastResortLine.toByteArray();
}

} // namespace tessaro
