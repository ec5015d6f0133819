#include "meetings/view/SummaryTabModel.h"

#include "meetings/view/DetailTabsLogging.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

using namespace Qt::StringLiterals;

SummaryTabModel::SummaryTabModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                 MeetingMemoryService* memory, std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_now(std::move(now))
    , m_related(m_meeting, store, memory)
{
    connect(&m_store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            reload();
    });
    reload();
    m_related.refresh();
}

void SummaryTabModel::reload()
{
    const auto summary = m_meeting->summary.get();
    const bool hasSummary = summary != nullptr;
    // A translated summary replaces the stored one whole: its text and its bullets never mix.
    const auto* translated = summary && m_translatedSummary ? &*m_translatedSummary : nullptr;
    const QString tldr = translated ? translated->tldr : summary ? summary->tldr : QString();
    const QStringList bullets = translated ? translated->bullets : summary ? summary->bullets : QStringList();
    m_whoSpoke.show(*m_meeting);
    if (hasSummary == m_hasSummary && tldr == m_tldr && bullets == m_bullets)
        return;
    m_hasSummary = hasSummary;
    m_tldr = tldr;
    m_bullets = bullets;
    Q_EMIT summaryChanged();
}

void SummaryTabModel::setDisplayedTranslation(const std::optional<MeetingTranslation>& translation)
{
    auto summary = translation ? translation->summary : std::nullopt;
    if (summary == m_translatedSummary)
        return;
    m_translatedSummary = std::move(summary);
    reload();
}

void SummaryTabModel::editSummary()
{
    const auto summary = m_meeting->summary.get();
    if (!summary)
        return;
    if (m_summaryBeingEdited)
        m_summaryBeingEdited->deleteLater();
    auto* editor = new SummaryEditorModel(summary, [this] { saveSummaryEdit(); }, this);
    connect(editor, &SummaryEditorModel::finished, this, [this, editor] {
        if (m_summaryBeingEdited == editor) {
            m_summaryBeingEdited = nullptr;
            Q_EMIT summaryBeingEditedChanged();
        }
        editor->deleteLater();
    });
    m_summaryBeingEdited = editor;
    Q_EMIT summaryBeingEditedChanged();
}

void SummaryTabModel::saveSummaryEdit()
{
    m_meeting->set(&Meeting::updatedAt, m_now());
    // The change stays on the meeting and goes with the next successful save.
    if (const auto saved = m_store.save(); !saved)
        qCWarning(lcDetailTabs) << u"No se pudo guardar la reunión: %1"_s.arg(saved.error().description());
    Q_EMIT summaryEdited();
}

} // namespace tessaro
