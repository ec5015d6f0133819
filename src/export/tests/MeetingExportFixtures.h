#pragma once

#include "store/MeetingTranslation.h"

#include <memory>

namespace tessaro {
class Meeting;
}

namespace tessaro::testing {

/// A finished video call with every deliverable: summary, insights, decisions, tasks, follow-ups,
/// a timeline with marked moments, minutes, a calendar event and a short transcript of three
/// speakers with a stored Spanish translation. Kept in memory (no store); times read in
/// Europe/Madrid.
std::shared_ptr<Meeting> deliverablesMeeting();

/// A Spanish translation of `deliverablesMeeting()` covering part of its texts, so that the rest
/// falls back to the stored ones.
MeetingTranslation spanishTranslation(const Meeting& meeting);

/// A meeting of `hours` hours with `segments` transcript lines of four speakers and a full set of
/// deliverables, for timing exports.
std::shared_ptr<Meeting> longMeeting(int hours, int segments);

} // namespace tessaro::testing
