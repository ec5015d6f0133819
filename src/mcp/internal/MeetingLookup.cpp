#include "mcp/internal/MeetingLookup.h"

#include "mcp/MCPArguments.h"
#include "store/StoredValue.h"

#include <QCoreApplication>

namespace tessaro {

std::expected<std::shared_ptr<Meeting>, MCPToolBodyError> requireMeeting(MCPMeetingLibrary& library,
                                                                         const JSONValue& arguments)
{
    const auto id = MCPArguments::meetingID(arguments);
    if (!id)
        return std::unexpected(id.error());
    auto meeting = library.fetchMeeting(*id);
    if (!meeting)
        return std::unexpected(meeting.error());
    if (!*meeting) {
        //: %1 is the meeting identifier an assistant asked for
        const QString message = QCoreApplication::translate("MCP", "No meeting has the id %1.");
        return std::unexpected(MCPToolFailure{message.arg(uuidText(*id))});
    }
    return *meeting;
}

} // namespace tessaro
