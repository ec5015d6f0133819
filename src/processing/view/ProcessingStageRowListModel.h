#pragma once

#include "ai/AIRunSteps.h"
#include "processing/ProcessingSnapshot.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace tessaro {

/// The rows of the processing stages view, with what each row draws worked out: its title's
/// emphasis, its inline progress and its minutes-part line.
class ProcessingStageRowListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ProcessingStageRowListModel belongs to its stages model")

public:
    enum Roles {
        StageRole = Qt::UserRole + 1, ///< the stage's raw value, e.g. "transcribing"
        TitleRole,                    ///< the stage's localised title
        StateRole,                    ///< "done", "current", "pending" or "failed"
        EmphasizedRole,               ///< the title is set in semibold
        SecondaryRole,                ///< the title is drawn in the secondary text colour
        ShowsProgressRole,            ///< the inline progress bar and percentage are shown
        FractionRole,                 ///< progress within the stage, 0 to 1 (0 without one)
        PercentTextRole,              ///< the fraction as a whole percentage in the user's locale
        PartTextRole,                 ///< "Part n of m" under the title, or empty
    };

    /// How the rows are presented: the look, the density and the minutes run's steps.
    struct Presentation {
        ProcessingVisualStyle style = ProcessingVisualStyle::classic;
        bool isCompact = false;
        /// The minutes part, when the view shows one for its current row.
        std::optional<AIRunSteps> minutesPart;
    };

    explicit ProcessingStageRowListModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<ProcessingStageRow>& rows() const { return m_rows; }
    /// Shows `rows` presented as `presentation`; rows that stay are updated in place.
    void show(std::vector<ProcessingStageRow> rows, const Presentation& presentation);

    /// The stored name of a row state, as the views compare it.
    static QString stateName(ProcessingStageRow::State state);
    /// A fraction as a whole percentage in the user's current locale, e.g. "40%"; NaN reads 0%.
    static QString percentText(double fraction);
    /// "Part n of m" of a minutes run: n is the part being written, never past m.
    static QString partText(const AIRunSteps& steps);

private:
    std::vector<ProcessingStageRow> m_rows;
    Presentation m_presentation;
};

} // namespace tessaro
