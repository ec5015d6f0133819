#include "mcp/MCPStoreError.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QString MCPStoreError::description() const
{
    switch (code) {
    case Code::missing:
        return u"The Velmora database does not exist yet"_s;
    }
    return {};
}

QString description(const MCPLibraryOpenError& error)
{
    if (const auto* missing = std::get_if<MCPStoreError>(&error))
        return missing->description();
    return std::get<StoreError>(error).description();
}

} // namespace tessaro
