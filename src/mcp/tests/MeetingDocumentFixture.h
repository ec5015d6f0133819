#pragma once

#include "mcp/MCPMeetingLibrary.h"
#include "mcp/MCPToolResult.h"
#include "store/tests/StoreFixture.h"

#include <gtest/gtest.h>

namespace tessaro::testing {

/// A real store file holding the meetings a test adds, read back through the MCP library opened
/// read-only on that file, as "tessaro --mcp" does.
class MeetingDocumentFixture : public StoreFixture {
protected:
    /// Saves the meeting into the store; the library then reads it from the file.
    void add(const std::shared_ptr<Meeting>& meeting)
    {
        store().context().insert(meeting);
        const auto saved = store().save();
        ASSERT_TRUE(saved.has_value()) << saved.error().description().toStdString();
    }

    MCPMeetingLibrary& library()
    {
        if (!m_library) {
            auto opened = MCPMeetingLibrary::open(databasePath());
            EXPECT_TRUE(opened.has_value());
            m_library = std::move(*opened);
        }
        return *m_library;
    }

    /// The result of a call that must succeed.
    static MCPToolResult succeeded(const MCPToolBodyResult& result)
    {
        EXPECT_TRUE(result.has_value());
        return result.value_or(MCPToolResult{});
    }

    /// The compact JSON text of a structured result.
    static QString encoded(const MCPToolResult& result)
    {
        if (!result.structured)
            return {};
        const auto bytes = result.structured->encoded();
        return bytes ? QString::fromUtf8(*bytes) : QString();
    }

    static QString upperID(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

    std::unique_ptr<MCPMeetingLibrary> m_library;
};

} // namespace tessaro::testing
