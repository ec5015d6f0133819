#include "mcp/MCPToolbox.h"

#include "mcp/MCPAccessSetting.h"
#include "mcp/internal/MCPLogging.h"
#include "mcp/internal/MCPToolCatalog.h"

#include <QCoreApplication>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString accessDisabledText()
{
    return QCoreApplication::translate(
        "MCP", "Access to your Velmora meetings is turned off. To allow it, open Velmora's Settings and turn on "
               "\"Allow AI assistants to read my meetings\" under Connect AI.");
}

QString noMeetingsYetText()
{
    return QCoreApplication::translate(
        "MCP", "Velmora has no meetings yet. Record or import a meeting in Velmora, then try again.");
}

QString storeUnavailableText(const QString& description)
{
    //: %1 is why the meetings could not be opened.
    return QCoreApplication::translate("MCP", "Velmora's meetings could not be opened: %1").arg(description);
}

MCPToolBodyResult runTool(MCPMeetingLibrary& library, MCPToolName tool, const JSONValue& arguments)
{
    switch (tool) {
    case MCPToolName::listMeetings:
        return library.listMeetings(arguments);
    case MCPToolName::getMeeting:
        return library.meeting(arguments);
    case MCPToolName::getTranscript:
        return library.transcript(arguments);
    case MCPToolName::searchMeetings:
        return library.search(arguments);
    case MCPToolName::listTasks:
        return library.tasks(arguments);
    }
    Q_UNREACHABLE();
}

} // namespace

MCPToolbox::MCPToolbox(AccessGate isAccessEnabled, LibraryOpener openLibrary)
    : m_isAccessEnabled(std::move(isAccessEnabled))
    , m_openLibrary(std::move(openLibrary))
{
}

MCPToolbox::~MCPToolbox() = default;

std::unique_ptr<MCPToolbox> MCPToolbox::standard()
{
    return std::make_unique<MCPToolbox>(&MCPAccessSetting::isEnabledInApplicationSettings,
                                        [] { return MCPMeetingLibrary::open(); });
}

JSONValue MCPToolbox::tools()
{
    return MCPToolCatalog::tools();
}

JSONValue MCPToolbox::inputSchema(MCPToolName tool)
{
    return MCPToolCatalog::inputSchema(tool);
}

std::expected<MCPToolResult, MCPError> MCPToolbox::call(const QString& name, const JSONValue& arguments)
{
    // An unknown name is a bad request whatever the access choice.
    const std::optional<MCPToolName> tool = fromRawValue<MCPToolName>(name);
    if (!tool)
        return std::unexpected(MCPError::invalidArgument(u"Unknown tool: "_s + name));
    if (!m_isAccessEnabled())
        return MCPToolResult::failure(MCPToolFailure{accessDisabledText()});

    // The library is opened before the tool reads its arguments, so a missing library is what a
    // call hears first.
    const auto library = openedLibrary();
    if (!library)
        return MCPToolResult::failure(library.error());

    MCPToolBodyResult result = runTool(**library, *tool, arguments);
    if (result)
        return std::move(*result);
    return std::visit(
        [&name](const auto& error) -> std::expected<MCPToolResult, MCPError> {
            using Error = std::decay_t<decltype(error)>;
            if constexpr (std::is_same_v<Error, MCPError>) {
                return std::unexpected(error);
            } else if constexpr (std::is_same_v<Error, MCPToolFailure>) {
                return MCPToolResult::failure(error);
            } else {
                qCCritical(lcMCP, "MCP tool %s failed: %s", qUtf8Printable(name), qUtf8Printable(error.description()));
                return std::unexpected(
                    MCPError{MCPError::internalError, u"Could not read the meetings: "_s + error.description()});
            }
        },
        result.error());
}

std::expected<MCPMeetingLibrary*, MCPToolFailure> MCPToolbox::openedLibrary()
{
    if (m_library)
        return m_library.get();
    auto opened = m_openLibrary();
    if (opened) {
        m_library = std::move(*opened);
        return m_library.get();
    }
    if (std::holds_alternative<MCPStoreError>(opened.error()))
        return std::unexpected(MCPToolFailure{noMeetingsYetText()});
    const QString reason = description(opened.error());
    qCCritical(lcMCP, "MCP could not open the store: %s", qUtf8Printable(reason));
    return std::unexpected(MCPToolFailure{storeUnavailableText(reason)});
}

MCPToolSet MCPToolbox::toolSet()
{
    return {
        .tools = [] { return tools(); },
        .call = [this](const QString& name, const JSONValue& arguments) { return call(name, arguments); },
    };
}

} // namespace tessaro
