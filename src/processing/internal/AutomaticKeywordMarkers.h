#pragma once

#include "recording/KeywordMarkers.h"
#include "store/FileStore.h"
#include "store/Meeting.h"

namespace tessaro {

/// Marks every moment of a companion-device recording where one of the user's keywords is said.
class AutomaticKeywordMarkers {
public:
    /// The shortest time between two markers of one keyword.
    static constexpr double repeatInterval = AutoMarkerKeywords::defaultRepeatInterval;
    /// How close an earlier automatic marker of the same keyword must be to stand for a moment.
    static constexpr double sameMomentDistance = 1;

    AutomaticKeywordMarkers(FileStore files, AutoMarkerKeywords keywords);

    /// Adds an automatic marker ("autoWatch", kind important, note "Keyword: …") at the start of
    /// each transcript segment that says a keyword, only for a meeting whose folder holds a
    /// readable "watch-preprocessing.json": a recording made on the Mac gets none. A moment that
    /// an earlier automatic marker of the keyword already holds (less than a second away, its note
    /// naming the keyword) is skipped, so running it again adds nothing. Changes the meeting's
    /// markers without saving; returns how many it added.
    qsizetype addTo(Meeting& meeting) const;

private:
    const FileStore m_files;
    const AutoMarkerKeywords m_keywords;
};

} // namespace tessaro
