#pragma once

#include "store/SpeakerSuggestion.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <utility>
#include <vector>

namespace tessaro {

/// The voice suggestions still waiting for the user's answer, one row per speaker of the
/// transcript without a saved name, in ascending speaker index.
class PendingSpeakerSuggestionsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting screen")

public:
    enum Roles {
        SpeakerIndexRole = Qt::UserRole + 1, ///< the diarized speaker, from 1
        NameRole,                            ///< the suggested person's name
        ProfileIDRole,                       ///< the suggested voice profile
        ScoreRole,                           ///< how closely the voice matched, 0 to 1
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Replaces the rows; rows that stay the same are left alone.
    void setSuggestions(std::vector<std::pair<qint64, SpeakerSuggestion>> suggestions);

private:
    std::vector<std::pair<qint64, SpeakerSuggestion>> m_suggestions;
};

} // namespace tessaro
