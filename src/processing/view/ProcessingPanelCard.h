#pragma once

#include "processing/view/ProcessingPanelSession.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

/// What one card of the processing panel shows, worked out from its entry: the header, the stage
/// label, the status line and the list of steps.
struct ProcessingPanelCard {
    /// One line of the card's step list.
    struct Step {
        ProcessingStage stage;
        /// "done", "current", "pending" or "failed".
        QString state;
        QString title;
        /// "Done: Transcribing", as screen readers read the line.
        QString accessibleLabel;

        bool operator==(const Step&) const = default;
    };

    QString meetingID;
    QString title;
    /// "Step 2 of 6"; empty for an outcome.
    QString stepText;
    QString stageTitle;
    /// The stage's symbol name and the colour token of symbol and title.
    QString stageSymbol;
    QString stageColor;
    /// The progress bar shows while the meeting runs, at the meeting's overall fraction.
    bool showsProgress = false;
    double barFraction = 0;
    /// The transcription's own progress as a whole percentage, only while it is known.
    QString percentText;
    /// Why the minutes are missing; empty otherwise.
    QString failureText;
    /// The six stages from the watch stage to the timeline, while the meeting runs.
    QList<Step> steps;

    static ProcessingPanelCard from(const ProcessingPanelEntry& entry);

    bool operator==(const ProcessingPanelCard&) const = default;
};

} // namespace tessaro
