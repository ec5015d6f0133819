#pragma once

#include "mcp/tests/MCPLibraryFixture.h"
#include "store/StoredValue.h"

namespace tessaro::testing {

/// The library fixture for the tools that read one meeting: meetings built whole, then saved.
class MeetingDocumentFixture : public MCPLibraryFixture {
protected:
    /// Inserts the meeting with everything attached to it and saves the store.
    void add(const std::shared_ptr<Meeting>& meeting)
    {
        m_writer->context().insert(meeting);
        save();
    }

    /// The compact JSON text of a structured result.
    static QString encoded(const MCPToolResult& result)
    {
        if (!result.structured)
            return {};
        const auto bytes = result.structured->encoded();
        return bytes ? QString::fromUtf8(*bytes) : QString();
    }

    static QString upperID(const QUuid& id) { return uuidText(id); }
};

} // namespace tessaro::testing
