#pragma once

#include "store/VocabularyTerm.h"
#include "transcription/PersonalVocabulary.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace tessaro {

class ModelContext;

/// The "Personal vocabulary" settings section: one row per stored term (raw, as typed), the term
/// and note fields, and whether every term reaches the AI. Rows follow the store: they are read
/// again after every save of its context, whoever saved.
class VocabularySectionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application with the meeting store")

    /// The text of the term field.
    Q_PROPERTY(QString newTerm READ newTerm NOTIFY newTermChanged)
    /// The text of the note field.
    Q_PROPERTY(QString newHint READ newHint NOTIFY newHintChanged)
    /// Whether the term field holds a term that is not blank and not stored yet (ignoring case).
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY canAddChanged)
    /// Why the typed term cannot be added although it is not blank: it is stored already (ignoring
    /// case). "" otherwise.
    Q_PROPERTY(QString termMessage READ termMessage NOTIFY termMessageChanged)
    /// Whether some terms are left out of AI prompts (the limit note shows).
    Q_PROPERTY(bool showsLimitNote READ showsLimitNote NOTIFY limitChanged)
    /// The limit note, naming how many terms reach the AI.
    Q_PROPERTY(QString limitNote READ limitNote NOTIFY limitChanged)

public:
    enum Roles {
        TermIdRole = Qt::UserRole + 1,
        TermRole,      ///< the term as stored
        HintRole,      ///< the note as stored; "" for none
        HasHintRole,   ///< whether the note line shows
        IsGlossaryRole ///< mirrored from the workspace glossary: read-only here
    };
    Q_ENUM(Roles)

    /// `now` dates new terms.
    VocabularySectionModel(ModelContext& context, std::function<QDateTime()> now, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString newTerm() const { return m_newTerm; }
    QString newHint() const { return m_newHint; }
    bool canAdd() const;
    QString termMessage() const { return m_termMessage; }
    bool showsLimitNote() const { return m_aiSelectionCount < m_entries.size(); }
    QString limitNote() const;

    /// The cleaned entries of the stored terms, as every consumer of the vocabulary sees them.
    const std::vector<VocabularyEntry>& entries() const { return m_entries; }
    /// How many entries AI prompts take.
    std::size_t aiSelectionCount() const { return m_aiSelectionCount; }

    /// The local terms that mirror the workspace glossary; given again whenever the publisher's
    /// mapping changes.
    void setGlossaryTermIDs(const QSet<QUuid>& ids);

    Q_INVOKABLE void setNewTerm(const QString& text);
    Q_INVOKABLE void setNewHint(const QString& text);
    /// Stores the typed term and note (trimmed; a blank note is none) and clears both fields,
    /// even when the store refuses the save. Does nothing while `canAdd` is false.
    Q_INVOKABLE void add();
    /// Deletes the user's own term shown at `row`; glossary terms stay.
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void newTermChanged();
    void newHintChanged();
    void canAddChanged();
    void termMessageChanged();
    void limitChanged();

private:
    void reload();
    /// The stored entry the typed term repeats, ignoring case and surrounding spaces.
    const VocabularyEntry* repeatedEntry() const;
    /// Recomputes `canAdd` and `termMessage`, announcing what changed.
    void refreshTermState();

    ModelContext& m_context;
    std::function<QDateTime()> m_now;
    std::vector<std::shared_ptr<VocabularyTerm>> m_terms;
    std::vector<VocabularyEntry> m_entries;
    std::size_t m_aiSelectionCount = 0;
    QSet<QUuid> m_glossaryIDs;
    QString m_newTerm;
    QString m_newHint;
    bool m_canAdd = false;
    QString m_termMessage;
};

} // namespace tessaro
