#pragma once

#include "store/MeetingMarker.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaro {

/// One piece of transcript text with the time its segment starts.
struct TranscriptLine {
    QString text;
    double start = 0; ///< seconds from the start of the recording
};

/// The user's keywords that mark a meeting's moments as important wherever the transcript
/// says them. Read from the "autoMarkerKeywords" preference, never written here.
struct AutoMarkerKeywords {
    /// The settings file that holds the list; none means the application's own settings.
    std::optional<QString> suiteName;

    static constexpr int maximumCount = 30;
    static constexpr int maximumLength = 40; ///< in user-perceived characters
    /// The shortest time between two markers for the same keyword that the pipeline uses.
    static constexpr double defaultRepeatInterval = 20;

    /// The normalised keyword list; empty when the preference is absent or not a text list.
    QStringList keywords() const;

    /// Collapses whitespace, cuts to 40 characters, drops empty entries and entries that fold
    /// like an earlier one (the first spelling wins), and keeps at most 30.
    static QStringList normalize(const QStringList& raw);

    /// One "important" marker (reason "keyword") at the start of each segment that says a
    /// keyword as a whole word, in time order, the same keyword at most once per
    /// `repeatInterval` seconds.
    static std::vector<AutoMarker> detect(const QStringList& keywords, const std::vector<TranscriptLine>& segments,
                                          double repeatInterval);

    /// The form in which keywords and transcript text are compared: case, diacritics and
    /// character width ignored.
    static QString fold(const QString& text);
};

} // namespace tessaro
