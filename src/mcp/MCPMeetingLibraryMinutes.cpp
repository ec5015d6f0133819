#include "mcp/MCPMeetingLibrary.h"

#include "mcp/MCPToolResult.h"
#include "mcp/internal/MeetingLookup.h"
#include "mcp/internal/MinutesDocument.h"
#include "mcp/internal/MinutesLabels.h"

namespace tessaro {

MCPToolBodyResult MCPMeetingLibrary::meeting(const JSONValue& arguments)
{
    const auto found = requireMeeting(*this, arguments);
    if (!found)
        return std::unexpected(found.error());
    const Meeting& meeting = **found;
    return MCPToolResult{minutesDocument(meeting, MinutesLabels::make(meeting)), minutesObject(meeting), false};
}

} // namespace tessaro
