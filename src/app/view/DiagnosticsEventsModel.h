#pragma once

#include "store/PipelineErrorEvent.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaro {

/// The failures shown on the diagnostics screen, in the order given (newest first).
class DiagnosticsEventsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DiagnosticsViewModel")

public:
    enum Roles {
        /// The stage's name for people ("Transcription", "Unknown stage").
        StageLabelRole = Qt::UserRole + 1,
        /// What went wrong, in one sentence.
        MessageRole,
        /// When it happened (QDateTime).
        OccurredAtRole,
        /// When it happened, as short local date and time text.
        OccurredAtTextRole,
    };
    Q_ENUM(Roles)

    explicit DiagnosticsEventsModel(QObject* parent = nullptr);

    /// Replaces every row.
    void setEvents(std::vector<PipelineErrorEvent> events);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QString stageLabel;
        QString message;
        QDateTime occurredAt;
        QString occurredAtText;
    };
    static Row rowFor(const PipelineErrorEvent& event);

    std::vector<Row> m_rows;
};

} // namespace tessaro
