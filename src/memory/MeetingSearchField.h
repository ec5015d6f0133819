#pragma once

#include "store/RawValue.h"

#include <QString>

namespace tessaro {

/// The part of a meeting a searchable text comes from.
enum class MeetingSearchField { title, summary, topic, decision, task, transcript, document };
template <>
struct EnumNames<MeetingSearchField> {
    static constexpr auto names = storedNames("title", "summary", "topic", "decision", "task", "transcript", "document");
};

/// "Title", "Summary", "Topic", "Decision", "Task", "Transcript", "Document", translated.
QString displayTitle(MeetingSearchField field);

/// How much a match in the field counts: title 3, topic and decision 2, summary and task 1.5,
/// transcript and document 1.
double weight(MeetingSearchField field);

/// Which of two units of a meeting that match as many terms shows its hit, the lower rank first:
/// title 1, topic and decision 2, summary and task 3, transcript 4; documents take no part in
/// search and rank last (5).
int precedence(MeetingSearchField field);

} // namespace tessaro
