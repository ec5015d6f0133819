#include "mcp/MCPToolName.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QString title(MCPToolName tool)
{
    switch (tool) {
    case MCPToolName::listMeetings:
        return u"List meetings"_s;
    case MCPToolName::getMeeting:
        return u"Get meeting"_s;
    case MCPToolName::getTranscript:
        return u"Get transcript"_s;
    case MCPToolName::searchMeetings:
        return u"Search meetings"_s;
    case MCPToolName::listTasks:
        return u"List tasks"_s;
    }
    Q_UNREACHABLE();
}

} // namespace tessaro
