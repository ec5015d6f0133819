#pragma once

#include "mcp/JSONValue.h"

#include <QString>

namespace tessaro {

class Meeting;
struct MinutesLabels;

/// Everything kept about a meeting but its transcript, as Markdown for an assistant: title, id,
/// date, status, languages and people, then each non-empty section of the minutes, with the labels
/// of `labels`. Lines joined by "\n", none after the last.
QString minutesDocument(const Meeting& meeting, const MinutesLabels& labels);

/// The same content for programs: the meeting's record with its summary, topics, timeline,
/// marked moments, decisions, tasks, open questions, risks, follow-ups and notes.
JSONValue minutesObject(const Meeting& meeting);

} // namespace tessaro
