#include "transcription/view/VocabularySectionModel.h"

#include "store/ModelContext.h"
#include "transcription/internal/TranscriptionLogging.h"

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

VocabularySectionModel::VocabularySectionModel(ModelContext& context, std::function<QDateTime()> now, QObject* parent)
    : QAbstractListModel(parent)
    , m_context(context)
    , m_now(std::move(now))
{
    connect(&m_context, &ModelContext::saved, this, &VocabularySectionModel::reload);
    reload();
}

int VocabularySectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_terms.size());
}

QVariant VocabularySectionModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VocabularyTerm& term = *m_terms[std::size_t(index.row())];
    switch (role) {
    case TermIdRole:
        return term.id.toString(QUuid::WithoutBraces);
    case Qt::DisplayRole:
    case TermRole:
        return term.term;
    case HintRole:
        return term.hint.value_or(QString());
    case HasHintRole:
        return term.hint && !term.hint->isEmpty();
    case IsGlossaryRole:
        return m_glossaryIDs.contains(term.id);
    default:
        return {};
    }
}

QHash<int, QByteArray> VocabularySectionModel::roleNames() const
{
    return {{TermIdRole, "termId"}, {TermRole, "term"}, {HintRole, "hint"}, {HasHintRole, "hasHint"},
            {IsGlossaryRole, "isGlossary"}};
}

bool VocabularySectionModel::canAdd() const
{
    return m_canAdd;
}

const VocabularyEntry* VocabularySectionModel::repeatedEntry() const
{
    const QString term = m_newTerm.trimmed().toLower();
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                    [&](const VocabularyEntry& entry) { return entry.term.toLower() == term; });
    return found == m_entries.cend() ? nullptr : &*found;
}

void VocabularySectionModel::refreshTermState()
{
    const bool blank = m_newTerm.trimmed().isEmpty();
    const VocabularyEntry* repeated = blank ? nullptr : repeatedEntry();
    const bool canAdd = !blank && !repeated;
    //: %1 is the stored term the typed one repeats
    const QString message = repeated ? tr("\u201C%1\u201D is already in your vocabulary.").arg(repeated->term) : QString();
    if (canAdd != m_canAdd) {
        m_canAdd = canAdd;
        Q_EMIT canAddChanged();
    }
    if (message != m_termMessage) {
        m_termMessage = message;
        Q_EMIT termMessageChanged();
    }
}

QString VocabularySectionModel::limitNote() const
{
    //: %1 is how many vocabulary terms AI prompts take
    return tr("Only the first %1 terms are sent to the AI for summaries, minutes and answers. "
              "Transcription uses all of them.")
        .arg(m_aiSelectionCount);
}

void VocabularySectionModel::setGlossaryTermIDs(const QSet<QUuid>& ids)
{
    if (ids == m_glossaryIDs)
        return;
    m_glossaryIDs = ids;
    if (!m_terms.empty())
        Q_EMIT dataChanged(index(0), index(int(m_terms.size()) - 1), {IsGlossaryRole});
}

void VocabularySectionModel::setNewTerm(const QString& text)
{
    if (text == m_newTerm)
        return;
    m_newTerm = text;
    Q_EMIT newTermChanged();
    refreshTermState();
}

void VocabularySectionModel::setNewHint(const QString& text)
{
    if (text == m_newHint)
        return;
    m_newHint = text;
    Q_EMIT newHintChanged();
}

void VocabularySectionModel::add()
{
    if (!canAdd())
        return;
    const QString hint = m_newHint.trimmed();
    const auto term = std::make_shared<VocabularyTerm>(QUuid::createUuid(), m_newTerm.trimmed(),
                                                       hint.isEmpty() ? std::nullopt : std::optional(hint), m_now());
    m_context.insert(term);
    // A refused save takes the term back, so that no later save by anyone writes it.
    if (const auto saved = m_context.save(); !saved) {
        qCWarning(lcTranscription) << "No se pudo guardar el término:" << saved.error().description();
        term->discardChanges();
        return;
    }
    setNewTerm(QString());
    setNewHint(QString());
}

void VocabularySectionModel::remove(int row)
{
    if (row < 0 || std::size_t(row) >= m_terms.size() || m_glossaryIDs.contains(m_terms[std::size_t(row)]->id))
        return;
    const auto term = m_terms[std::size_t(row)];
    m_context.remove(term);
    if (const auto saved = m_context.save(); !saved) {
        qCWarning(lcTranscription) << "No se pudo borrar el término:" << saved.error().description();
        term->discardChanges();
    }
}

void VocabularySectionModel::reload()
{
    const std::size_t previousCount = m_aiSelectionCount;
    const bool previouslyShown = showsLimitNote();
    beginResetModel();
    m_terms = fetchVocabularyTerms(m_context);
    std::vector<VocabularyEntry> raw;
    raw.reserve(m_terms.size());
    for (const auto& term : m_terms)
        raw.push_back({term->term, term->hint});
    m_entries = VocabularyEntry::cleaned(raw);
    m_aiSelectionCount = promptVocabulary(m_entries).size();
    endResetModel();
    refreshTermState();
    if (m_aiSelectionCount != previousCount || showsLimitNote() != previouslyShown)
        Q_EMIT limitChanged();
}

} // namespace tessaro
