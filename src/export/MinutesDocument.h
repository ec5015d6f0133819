#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaro {

class Meeting;

/// One meeting's minutes as the Word and Markdown writers render them: a plain value that never
/// refers back to the store.
struct MinutesDocument {
    /// One minutes topic.
    struct Section {
        QString title;
        QStringList points;
        bool operator==(const Section&) const = default;
    };

    /// One action item; `done` is shown by the writers' own check boxes.
    struct Action {
        QString text;
        std::optional<QString> assignee;
        std::optional<QDateTime> dueDate;
        bool done = false;
        bool operator==(const Action&) const = default;
    };

    QString title;
    QDateTime date;                           ///< the meeting's start
    std::optional<qint64> durationSec;        ///< whole seconds; none while the meeting has not ended
    QStringList participants;
    std::optional<QString> summary;           ///< may hold line feeds
    QStringList summaryBullets;
    std::vector<Section> sections;            ///< in display order
    std::optional<QString> minutesMarkdown;   ///< rendered only when `sections` is empty
    QStringList decisions;
    std::vector<Action> actions;
    std::optional<QString> notes;
    std::optional<QString> transcript;        ///< one "[MM:SS] Speaker: text" line per utterance
    std::optional<QString> translatedTranscript;
    std::optional<QString> translatedTranscriptTitle;

    bool operator==(const MinutesDocument&) const = default;

    /// The document of a stored meeting; reads live records, so GUI thread only.
    static MinutesDocument fromMeeting(const Meeting& meeting, bool includeTranscript);

    /// The stem of the export's file names: title, " — " and the start's UTC date (2026-03-04),
    /// each of / \ ? % * | " < > : replaced by "-".
    QString fileBaseName() const;
};

/// `name` with each of / \ ? % * | " < > : replaced by "-", one dash per character: the rule of
/// every export's file name.
QString exportSafeFileName(QString name);

/// The ten labels the writers print, translated for the interface language.
struct MinutesExportLabels {
    QString date;
    QString duration;
    QString participants;
    QString summary;
    QString minutes;
    QString decisions;
    QString actionItems;
    QString notes;
    QString transcript;
    QString due;

    /// The labels in the current interface language ("Date", "Duration", … "due" in English).
    static MinutesExportLabels current();
};

} // namespace tessaro
