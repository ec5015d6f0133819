#pragma once

#include "processing/view/ProcessingPanelCard.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The cards of the processing panel, one row per tracked meeting, as the panel and the tray popup
/// list them. Rows keep their identity across updates: a changed card changes in place.
class ProcessingPanelEntryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the processing panel controller")

public:
    enum Roles {
        MeetingIDRole = Qt::UserRole + 1,
        TitleRole,
        StepTextRole,
        StageTitleRole,
        StageSymbolRole,
        StageColorRole,
        ShowsProgressRole,
        BarFractionRole,
        PercentTextRole,
        FailureTextRole,
        StepStatesRole,
        StepTitlesRole,
        StepLabelsRole,
    };

    explicit ProcessingPanelEntryModel(QObject* parent = nullptr);

    /// Replaces the cards, inserting, removing and changing only the rows that differ.
    void setEntries(const QList<ProcessingPanelEntry>& entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<ProcessingPanelCard> m_cards;
};

} // namespace tessaro
