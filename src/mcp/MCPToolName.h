#pragma once

#include "store/RawValue.h"

#include <QString>

namespace tessaro {

/// The five read-only tools of the MCP server, in the order "tools/list" gives them; each one's raw
/// value is its exact name ("list_meetings"…), looked up case-sensitively.
enum class MCPToolName { listMeetings, getMeeting, getTranscript, searchMeetings, listTasks };

template <>
struct EnumNames<MCPToolName> {
    static constexpr auto names =
        storedNames("list_meetings", "get_meeting", "get_transcript", "search_meetings", "list_tasks");
};

/// The tool's title ("List meetings"…).
QString title(MCPToolName tool);

} // namespace tessaro
