#include "meetings/view/TranscriptTabModel.h"

#include "meetings/view/DetailTabsLogging.h"
#include "processing/ProcessingCoordinator.h"
#include "store/InterviewRoles.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"
#include "store/VocabularyTerm.h"

#include <QSettings>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// The preference that shows the lines' stored translations under them.
const QString showsTranslationKey = u"transcript.showsTranslation"_s;

/// The user's personal vocabulary: terms that are never judged to be noise.
QStringList vocabularyTerms(PersistenceStore& store)
{
    const auto terms = store.context().fetch<VocabularyTerm>();
    if (!terms) {
        qCWarning(lcDetailTabs) << u"No se pudo leer el vocabulario: %1"_s.arg(terms.error().description());
        return {};
    }
    QStringList result;
    for (const auto& term : *terms)
        result.append(term->term);
    return result;
}

} // namespace

TranscriptTabModel::TranscriptTabModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                       MeetingSpeakerActions& speakerActions, ProcessingCoordinator* processing,
                                       std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_store(store)
    , m_now(std::move(now))
    , m_speakerActions(speakerActions)
    , m_processing(processing)
{
    connect(&m_store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            reload();
    });
    if (m_processing) {
        connect(m_processing, &ProcessingCoordinator::identifyingSpeakersChanged, this, [this](const QUuid& id) {
            if (id == m_meeting->id)
                updateIdentifyingSpeakers();
        });
        m_canPlay = m_processing->hasLocalAudio(*m_meeting);
    }
    updateIdentifyingSpeakers();
    reload();
}

void TranscriptTabModel::setCanPlay(bool canPlay)
{
    if (m_canPlay == canPlay)
        return;
    m_canPlay = canPlay;
    Q_EMIT canPlayChanged();
}

void TranscriptTabModel::reload()
{
    const TranscriptLayoutOptions options{
        vocabularyTerms(m_store),
        showsInlineTranslation(*m_meeting, m_translation.has_value(), showsLineTranslations()),
        m_translation ? &*m_translation : nullptr};
    const Meeting& meeting = *m_meeting;
    m_lines.setInterviewRoles(meeting.isInterview ? InterviewRoles::rolesBySegment(meeting)
                                                  : QHash<QUuid, InterviewRole>());
    m_lines.show(transcriptRows(meeting, options),
                 [&meeting](qint64 speaker) { return meeting.canMarkSpeakerAsMe(speaker); });
    m_speakers.show(meeting);
    m_hasTranscript = meeting.hasTranscript();
    m_isInterview = meeting.isInterview;
    Q_EMIT contentChanged();
    const int row = m_lines.rowOf(m_focusedSegment);
    if (row != m_focusedRow) {
        m_focusedRow = row;
        Q_EMIT focusedRowChanged();
    }
}

bool TranscriptTabModel::offersLineTranslations() const
{
    return !m_translation && m_meeting->transcriptTranslationLanguage.has_value();
}

bool TranscriptTabModel::showsLineTranslations() const
{
    return QSettings().value(showsTranslationKey, true).toBool();
}

void TranscriptTabModel::setShowsLineTranslations(bool shows)
{
    if (shows == showsLineTranslations())
        return;
    QSettings().setValue(showsTranslationKey, shows);
    reload();
}

void TranscriptTabModel::setDisplayedTranslation(std::optional<MeetingTranslation> translation)
{
    if (translation == m_translation)
        return;
    m_translation = std::move(translation);
    reload();
}

void TranscriptTabModel::focusSegment(const QString& segmentID)
{
    const QUuid id(segmentID);
    m_focusedSegment = id;
    m_lines.setFocusedSegment(id);
    const int row = m_lines.rowOf(id);
    if (row == m_focusedRow)
        return;
    m_focusedRow = row;
    Q_EMIT focusedRowChanged();
}

std::shared_ptr<TranscriptSegment> TranscriptTabModel::segmentAt(int row) const
{
    const auto& rows = m_lines.rows();
    if (row < 0 || std::size_t(row) >= rows.size())
        return nullptr;
    return rows[std::size_t(row)].segment;
}

void TranscriptTabModel::play(int row)
{
    const auto& rows = m_lines.rows();
    if (!m_canPlay || row < 0 || std::size_t(row) >= rows.size())
        return;
    const TranscriptRow& entry = rows[std::size_t(row)];
    Q_EMIT playRequested(entry.segment ? entry.segment->startTime : entry.marker->offsetSeconds);
}

void TranscriptTabModel::editSegment(int row)
{
    const auto segment = segmentAt(row);
    if (!segment)
        return;
    if (m_segmentBeingEdited)
        m_segmentBeingEdited->deleteLater();
    auto* editor = new SegmentEditorModel(segment, [this, segment] { saveSegmentEdit(segment); }, this);
    connect(editor, &SegmentEditorModel::finished, this, [this, editor] {
        if (m_segmentBeingEdited == editor) {
            m_segmentBeingEdited = nullptr;
            Q_EMIT segmentBeingEditedChanged();
        }
        editor->deleteLater();
    });
    m_segmentBeingEdited = editor;
    Q_EMIT segmentBeingEditedChanged();
}

void TranscriptTabModel::saveSegmentEdit(const std::shared_ptr<TranscriptSegment>& segment)
{
    // The stored translation no longer says what the line says.
    segment->set(&TranscriptSegment::translatedText, QString());
    m_meeting->set(&Meeting::updatedAt, m_now());
    saveIgnoringFailure();
    Q_EMIT transcriptEdited();
}

void TranscriptTabModel::setInterviewRole(int row, const QString& role)
{
    const auto segment = segmentAt(row);
    if (!segment || (!role.isEmpty() && !fromRawValue<InterviewRole>(role)))
        return;
    segment->set(&TranscriptSegment::interviewRoleRaw, role);
    m_meeting->set(&Meeting::updatedAt, m_now());
    saveIgnoringFailure();
}

void TranscriptTabModel::cancelSpeakerIdentification()
{
    if (m_processing)
        m_processing->cancel(m_meeting->id);
}

void TranscriptTabModel::updateIdentifyingSpeakers()
{
    const bool identifying = m_processing && m_processing->isIdentifyingSpeakers(m_meeting->id);
    if (m_identifyingSpeakers == identifying)
        return;
    m_identifyingSpeakers = identifying;
    Q_EMIT identifyingSpeakersChanged();
}

void TranscriptTabModel::saveIgnoringFailure()
{
    // The change stays on the meeting and goes with the next successful save.
    if (const auto saved = m_store.save(); !saved)
        qCWarning(lcDetailTabs) << u"No se pudo guardar la reunión: %1"_s.arg(saved.error().description());
}

} // namespace tessaro
