#pragma once

#include "meetings/view/RelatedMeetingsModel.h"
#include "meetings/view/SummaryEditorModel.h"
#include "speakers/view/WhoSpokeModel.h"
#include "store/MeetingTranslation.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaro {

class Meeting;
class MeetingMemoryService;
class PersistenceStore;

/// The summary tab of a meeting: its TL;DR and bullets, who spoke, and the related meetings;
/// also the summary editor the edit menu opens. Rebuilt from the meeting after each save.
class SummaryTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// The meeting has a summary record; without one the tab shows "No summary yet".
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY summaryChanged)
    /// The TL;DR paragraph, verbatim.
    Q_PROPERTY(QString tldr READ tldr NOTIFY summaryChanged)
    /// The summary's bullet points, in order.
    Q_PROPERTY(QStringList bullets READ bullets NOTIFY summaryChanged)
    /// The "Who spoke" card.
    Q_PROPERTY(tessaro::WhoSpokeModel* whoSpoke READ whoSpoke CONSTANT)
    /// The "Related meetings" section.
    Q_PROPERTY(tessaro::RelatedMeetingsModel* related READ related CONSTANT)
    /// The summary editor while the summary is edited; null otherwise.
    Q_PROPERTY(tessaro::SummaryEditorModel* summaryBeingEdited READ summaryBeingEdited NOTIFY summaryBeingEditedChanged)

public:
    /// `memory` may be null (no related meetings); `now` stamps the edits.
    SummaryTabModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, MeetingMemoryService* memory,
                    std::function<QDateTime()> now, QObject* parent = nullptr);

    bool hasSummary() const { return m_hasSummary; }
    QString tldr() const { return m_tldr; }
    QStringList bullets() const { return m_bullets; }
    WhoSpokeModel* whoSpoke() { return &m_whoSpoke; }
    RelatedMeetingsModel* related() { return &m_related; }
    SummaryEditorModel* summaryBeingEdited() const { return m_summaryBeingEdited; }

    /// Reads the meeting again (the store's saves do it on their own).
    void reload();
    /// The translation of the whole meeting the screen shows in place of the stored texts; none
    /// for the stored texts. Its summary, when it has one, stands for the whole stored summary.
    void setDisplayedTranslation(const std::optional<MeetingTranslation>& translation);

    /// Opens the summary editor; nothing without a summary.
    Q_INVOKABLE void editSummary();

Q_SIGNALS:
    void summaryChanged();
    void summaryBeingEditedChanged();
    /// The summary changed by hand: a displayed translation of the meeting is out of date.
    void summaryEdited();

private:
    void saveSummaryEdit();

    std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    const std::function<QDateTime()> m_now;
    WhoSpokeModel m_whoSpoke;
    RelatedMeetingsModel m_related;
    bool m_hasSummary = false;
    QString m_tldr;
    QStringList m_bullets;
    QPointer<SummaryEditorModel> m_summaryBeingEdited;
    std::optional<MeetingTranslation::Summary> m_translatedSummary;
};

} // namespace tessaro
