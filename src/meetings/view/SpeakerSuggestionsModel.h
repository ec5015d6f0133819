#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// The pending voice suggestions of a meeting, one row per unnamed speaker that a saved voice
/// matched, in speaker order. Follows the meeting through the store's saves.
class SpeakerSuggestionsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the detail screen")

    /// Rows remain: the suggestions banner shows.
    Q_PROPERTY(bool hasSuggestions READ hasSuggestions NOTIFY hasSuggestionsChanged)

public:
    enum Roles { SpeakerIndexRole = Qt::UserRole + 1, SpeakerNameRole, QuestionRole, LightColorRole, DarkColorRole };

    SpeakerSuggestionsModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, QObject* parent = nullptr);

    bool hasSuggestions() const { return !m_rows.empty(); }
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void hasSuggestionsChanged();

private:
    struct Row {
        qint64 speaker = 0;
        QString speakerName;
        QString suggestedName;
        bool operator==(const Row&) const = default;
    };
    std::shared_ptr<Meeting> m_meeting;
    std::vector<Row> m_rows;
};

} // namespace tessaro
