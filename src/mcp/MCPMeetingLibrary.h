#pragma once

#include "mcp/JSONValue.h"
#include "mcp/MCPError.h"
#include "mcp/MCPStoreError.h"
#include "mcp/MCPToolResult.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"
#include "store/StoreError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <expected>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tessaro {

class MeetingIndexCache;

/// What stops a tool body: a bad argument (answered as a JSON-RPC error), a failure the client
/// shows its user (a tool result marked as an error), or a failure to read the store.
using MCPToolBodyError = std::variant<MCPError, MCPToolFailure, StoreError>;
/// The outcome of one tool body.
using MCPToolBodyResult = std::expected<MCPToolResult, MCPToolBodyError>;

/// The user's meetings as the MCP server reads them: the application's store opened a second
/// time, read-only, from this process. Every tool answers twice from the same data: Markdown
/// for the assistant and a structured object for programs. Nothing here ever writes.
/// Confined to the thread that opened it.
class MCPMeetingLibrary {
public:
    /// Opens the store at `databasePath` (the application's own database when empty) without
    /// migrating or writing. No file there: `MCPStoreError::missing`, and nothing is created.
    static std::expected<std::unique_ptr<MCPMeetingLibrary>, MCPLibraryOpenError> open(const QString& databasePath = {});
    ~MCPMeetingLibrary();

    ModelContainerStore& store() { return *m_store; }
    ModelContext& context() { return m_store->context(); }

    /// Every meeting, newest `startedAt` first.
    std::expected<std::vector<std::shared_ptr<Meeting>>, StoreError> fetchMeetings();
    /// The meeting with this identifier; null when there is none.
    std::expected<std::shared_ptr<Meeting>, StoreError> fetchMeeting(const QUuid& id);

    // The tool bodies; each takes the call's "arguments" object.
    /// "list_meetings": meetings by start date range and a text in title, TL;DR or participants.
    MCPToolBodyResult listMeetings(const JSONValue& arguments);
    /// "search_meetings": the meeting memory's ranking over everything a meeting holds.
    MCPToolBodyResult search(const JSONValue& arguments);
    /// "get_meeting": one meeting's minutes.
    MCPToolBodyResult meeting(const JSONValue& arguments);
    /// "get_transcript": one page of a meeting's transcript.
    MCPToolBodyResult transcript(const JSONValue& arguments);
    /// "list_tasks": the action items of all meetings, grouped by meeting.
    MCPToolBodyResult tasks(const JSONValue& arguments);

    // Renderers shared by the tools.
    /// The title trimmed; "Untitled meeting" when nothing is left.
    static QString displayTitle(const Meeting& meeting);
    /// The text trimmed; none when it was none or nothing is left.
    static std::optional<QString> nonBlank(const std::optional<QString>& text);
    /// ISO 8601 in the current time zone without fractions: "2025-03-14T10:05:00+01:00", "…Z" at
    /// a zero offset.
    static QString isoTimestamp(const QDateTime& date);
    /// The abbreviated date and short time in the current locale (or in the locale of
    /// `languageIdentifier`), then the ISO timestamp in parentheses:
    /// "Mar 14, 2025 at 10:05 AM (2025-03-14T10:05:00+01:00)". `dateAtTime` joins the date (%1)
    /// and the time (%2) in the language of the surrounding text; "%1 at %2" when empty.
    static QString displayDate(const QDateTime& date, const std::optional<QString>& languageIdentifier = std::nullopt,
                               const QString& dateAtTime = {});
    /// Seconds from start to end; while the meeting has not ended, the last transcript segment's
    /// end; none without either.
    static std::optional<double> duration(const Meeting& meeting);
    /// The minutes' participants, then the calendar event's attendees, without blanks or repeats.
    static QStringList participants(const Meeting& meeting);
    /// The transcript's speaker labels, each once, in the order they first speak.
    static QStringList speakers(const Meeting& meeting);
    /// The names trimmed, blanks dropped, and each name kept once by its search key, as first
    /// written: "Ana García", " ana garcia ", "ANA-GARCIA" give "Ana García".
    static QStringList uniqueNames(const QStringList& names);
    /// Folded (no case or accents), runs of non-alphanumerics as single spaces:
    /// "Café — Q3/Plan!" gives "cafe q3 plan".
    static QString searchKey(const QString& text);
    /// The meeting's topics by `order`, ascending (stable); none without minutes.
    static std::vector<std::shared_ptr<Topic>> topicOrder(const Meeting& meeting);
    /// Action items: open before done; then those with a due date, by due date; then by text
    /// (code point order after canonical normalisation); stable.
    static std::vector<std::shared_ptr<ActionItem>> taskOrder(std::vector<std::shared_ptr<ActionItem>> items);
    /// The structured record of a meeting, with its fourteen keys.
    static JSONValue meetingJSON(const Meeting& meeting);

private:
    explicit MCPMeetingLibrary(std::unique_ptr<ModelContainerStore> store);

    std::unique_ptr<ModelContainerStore> m_store;
    /// Built by the first search, then kept up to date with the store by each one.
    std::unique_ptr<MeetingIndexCache> m_searchIndexes;
};

} // namespace tessaro
