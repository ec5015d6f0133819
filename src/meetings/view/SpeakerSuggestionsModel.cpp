#include "meetings/view/SpeakerSuggestionsModel.h"

#include "speakers/SpeakerColors.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

namespace tessaro {

SpeakerSuggestionsModel::SpeakerSuggestionsModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                                 QObject* parent)
    : QAbstractListModel(parent)
    , m_meeting(std::move(meeting))
{
    connect(&store.context(), &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            reload();
    });
    reload();
}

void SpeakerSuggestionsModel::reload()
{
    std::vector<Row> rows;
    for (const auto& [speaker, suggestion] : m_meeting->pendingSpeakerSuggestions())
        rows.push_back({speaker, m_meeting->transcriptSpeakerName(speaker), suggestion.name});
    if (rows == m_rows)
        return;
    const bool had = hasSuggestions();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (had != hasSuggestions())
        Q_EMIT hasSuggestionsChanged();
}

int SpeakerSuggestionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SpeakerSuggestionsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case SpeakerIndexRole: return int(row.speaker);
    case SpeakerNameRole: return row.speakerName;
    //: %1 is the name of the saved voice that matched the speaker.
    case QuestionRole: return tr("Is it %1?").arg(row.suggestedName);
    case LightColorRole: return speakerColor(row.speaker).light;
    case DarkColorRole: return speakerColor(row.speaker).dark;
    default: return {};
    }
}

QHash<int, QByteArray> SpeakerSuggestionsModel::roleNames() const
{
    return {{SpeakerIndexRole, "speakerIndex"},
            {SpeakerNameRole, "speakerName"},
            {QuestionRole, "question"},
            {LightColorRole, "lightColor"},
            {DarkColorRole, "darkColor"}};
}

} // namespace tessaro
