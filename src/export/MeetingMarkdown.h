#pragma once

#include "export/MeetingExportSnapshot.h"

#include <QString>

namespace tessaro {

class Meeting;
struct MeetingTranslation;

namespace MeetingExport {

/// The meeting as Markdown text: title, date, summary, insights, decisions, tasks, open questions,
/// risks, follow-ups, the timeline with its marked moments, the minutes and, when asked, the
/// transcript. With a translation its texts replace the stored ones, headings are in its language
/// and dates in its locale; otherwise headings are in the interface language and dates in the
/// user's locale. Absent parts are left out; no newline after the last line.
QString markdown(const MeetingExportSnapshot& meeting, bool includeTranscript, const MeetingTranslation* translation);

/// The same, read from a stored meeting; GUI thread only.
QString markdown(const Meeting& meeting, bool includeTranscript, const MeetingTranslation* translation);

} // namespace MeetingExport
} // namespace tessaro
