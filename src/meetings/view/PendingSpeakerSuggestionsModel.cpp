#include "meetings/view/PendingSpeakerSuggestionsModel.h"

namespace tessaro {

int PendingSpeakerSuggestionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_suggestions.size());
}

QVariant PendingSpeakerSuggestionsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& [speaker, suggestion] = m_suggestions[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SpeakerIndexRole:
        return speaker;
    case NameRole:
        return suggestion.name;
    case ProfileIDRole:
        return suggestion.profileId.toString(QUuid::WithoutBraces);
    case ScoreRole:
        return suggestion.score;
    default:
        return {};
    }
}

QHash<int, QByteArray> PendingSpeakerSuggestionsModel::roleNames() const
{
    return {{SpeakerIndexRole, "speakerIndex"}, {NameRole, "name"}, {ProfileIDRole, "profileID"}, {ScoreRole, "score"}};
}

void PendingSpeakerSuggestionsModel::setSuggestions(std::vector<std::pair<qint64, SpeakerSuggestion>> suggestions)
{
    if (suggestions == m_suggestions)
        return;
    beginResetModel();
    m_suggestions = std::move(suggestions);
    endResetModel();
}

} // namespace tessaro
