#pragma once

#include "recording/view/RecordingViewModel.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The markers of one live session as the marker strip and the timeline show them: newest
/// first, following the session as markers are added and as the session is forgotten.
class LiveMarkerListModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("LiveMarkerListModel is built by C++ over a recording session")

    /// The markers as the recording timeline takes them (`TimelineMarker` values, oldest first).
    Q_PROPERTY(QVariantList timelineMarkers READ timelineMarkers NOTIFY timelineMarkersChanged)

public:
    /// What each row tells about its marker.
    enum Roles {
        MarkerIdRole = Qt::UserRole + 1, ///< the stored marker's identifier, as text
        KindRole,                        ///< the kind's raw value ("important", "followUp"…)
        TitleRole,                       ///< the kind's translated title ("Important")
        SymbolRole,                      ///< the kind's symbol name ("star.fill")
        ColorTokenRole,                  ///< the design-system colour token of the kind
        OffsetRole,                      ///< seconds from the start of the recording
        OffsetTextRole,                  ///< the offset as a clock ("01:05")
    };
    Q_ENUM(Roles)

    /// Follows `session`, which must outlive the model.
    explicit LiveMarkerListModel(const RecordingViewModel& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariantList timelineMarkers() const;

Q_SIGNALS:
    void timelineMarkersChanged();

private:
    void follow();

    const RecordingViewModel& m_session;
    /// Oldest first, as the session keeps them; rows are this list reversed.
    QList<RecordingViewModel::LiveMarker> m_markers;
};

} // namespace tessaro
