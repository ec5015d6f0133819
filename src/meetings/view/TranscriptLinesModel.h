#pragma once

#include "meetings/view/TranscriptRows.h"

#include <QAbstractListModel>
#include <QHash>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaro {

/// The transcript tab's entries (marked moments and lines) for a lazy list view.
class TranscriptLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the transcript tab")

public:
    enum Roles {
        IsMarkerRole = Qt::UserRole + 1,
        SegmentIdRole,
        TextRole,
        StartTimeRole,
        StartTimeTextRole,
        SpeakerLabelRole, ///< "You", "Others" or "Speaker": who the line is attributed to
        IsMeRole,
        DetectedSpeakerRole,
        SpeakerIndexRole,
        SpeakerLightColorRole,
        SpeakerDarkColorRole,
        ShowsSpeakerRole,
        EditedRole,
        PossibleNoiseRole,
        TranslationRole,
        InterviewRoleRole, ///< "interviewer", "interviewee" or "" (automatic)
        CanRenameRole,
        CanMarkAsMeRole,
        FocusedRole,
        MarkerIdRole,
        MarkerKindRole,
        MarkerTitleRole,
        MarkerTimeTextRole,
        MarkerAutomaticRole,
        MarkerSymbolRole,     ///< the kind's symbol, as every meeting view draws it
        MarkerTintTokenRole,  ///< the kind's design-system colour token
        ShownInterviewRoleRole, ///< the role the line is read with in an interview, "" outside one
    };

    explicit TranscriptLinesModel(QObject* parent = nullptr);

    /// Replaces the entries; `canMarkAsMe` tells, per speaker, whether "This is me" is offered.
    void show(std::vector<TranscriptRow> rows, std::function<bool(qint64)> canMarkAsMe);
    /// The role of each segment of an interview (set before `show`); empty outside an interview.
    void setInterviewRoles(QHash<QUuid, InterviewRole> roles) { m_interviewRoles = std::move(roles); }
    /// Highlights the line of the segment (none clears the highlight).
    void setFocusedSegment(const QUuid& id);

    const std::vector<TranscriptRow>& rows() const { return m_rows; }
    /// The position of the segment's line; -1 when it has none.
    int rowOf(const QUuid& segmentID) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<TranscriptRow> m_rows;
    std::vector<bool> m_canMarkAsMe; ///< per row
    QUuid m_focused;
    QHash<QUuid, InterviewRole> m_interviewRoles;
};

} // namespace tessaro
