#pragma once

#include "mcp/MCPMeetingLibrary.h"

namespace tessaro {

/// The meeting named by the call's "id": the argument error of a missing or malformed id before
/// the store is read, a tool failure naming the id when no meeting has it, or the store's error.
std::expected<std::shared_ptr<Meeting>, MCPToolBodyError> requireMeeting(MCPMeetingLibrary& library,
                                                                         const JSONValue& arguments);

} // namespace tessaro
