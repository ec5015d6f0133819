#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

/// The lines of a transcript kept as plain text, one utterance a line ("[12:34] Ana: what was
/// said"), read into entries with their time, speaker and words, and the entry that belongs to a
/// moment, for bringing the transcript to a time chip's moment. Pure functions.
namespace TranscriptTimeline {

/// One non-blank transcript line.
struct Entry {
    int id = 0;                   ///< position in the list, from 0; blank lines take none
    std::optional<double> time;   ///< the line's stamp, seconds
    std::optional<QString> speaker; ///< the label before the first colon of a stamped line
    QString text;                 ///< what remains of the line
    friend bool operator==(const Entry&, const Entry&) = default;
};

/// The entries of a transcript text, in order; speakers are read only on stamped lines, and only
/// when at most 60 characters stand before the colon.
QList<Entry> entries(const QString& transcript);

/// The entry for a moment: the last stamped entry whose time is at most half a second after
/// `seconds`; before every stamp, the first stamped entry; none when no entry has a time.
std::optional<Entry> entry(double seconds, const QList<Entry>& entries);

} // namespace TranscriptTimeline
} // namespace tessaro
