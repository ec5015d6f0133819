#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class Minutes;
class Topic;

/// The topic drafts of the minutes editor, one row a topic card in display order.
class MinutesTopicDraftsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the minutes editor")

public:
    /// One editable topic: `id` keys the card and is never the stored topic's id.
    struct Draft {
        QUuid id;
        QString title;  ///< as typed
        QString points; ///< one point a line
        friend bool operator==(const Draft&, const Draft&) = default;
    };

    enum Roles {
        DraftIDRole = Qt::UserRole + 1, ///< the draft's id, as text
        TitleRole,                      ///< the title as typed
        PointsRole,                     ///< the points, one a line
    };
    Q_ENUM(Roles)

    explicit MinutesTopicDraftsModel(QObject* parent = nullptr);

    const QList<Draft>& drafts() const { return m_drafts; }
    void setDrafts(QList<Draft> drafts);
    void append(Draft draft);
    /// Removes every draft with this id.
    void remove(const QUuid& id);
    void setTitle(const QUuid& id, const QString& title);
    void setPoints(const QUuid& id, const QString& points);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void change(const QUuid& id, int role, const std::function<bool(Draft&)>& edit);

    QList<Draft> m_drafts;
};

/// The minutes editor sheet: plain-text drafts of the minutes' title, participants (comma
/// separated), topics with their points (one a line), decisions (one a line) and notes. The drafts
/// are read from the minutes when the editor is made; only Save writes them back, normalised,
/// replaces the topics with new records, marks the minutes as edited by a person and calls
/// `onSave`, which saves the store. Cancel writes nothing. Nothing is ever rejected.
class MinutesEditorSheetModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting screen that presents the sheet")

    /// The title being edited.
    Q_PROPERTY(QString titleDraft READ titleDraft WRITE setTitleDraft NOTIFY titleDraftChanged)
    /// The participants being edited, separated by commas.
    Q_PROPERTY(QString participantsDraft READ participantsDraft WRITE setParticipantsDraft NOTIFY participantsDraftChanged)
    /// The decisions being edited, one a line.
    Q_PROPERTY(QString decisionsDraft READ decisionsDraft WRITE setDecisionsDraft NOTIFY decisionsDraftChanged)
    /// The free notes being edited.
    Q_PROPERTY(QString notesDraft READ notesDraft WRITE setNotesDraft NOTIFY notesDraftChanged)
    /// The topic cards.
    Q_PROPERTY(tessaro::MinutesTopicDraftsModel* topics READ topics CONSTANT)

public:
    MinutesEditorSheetModel(std::shared_ptr<Minutes> minutes, std::function<void()> onSave, QObject* parent = nullptr);

    QString titleDraft() const { return m_titleDraft; }
    QString participantsDraft() const { return m_participantsDraft; }
    QString decisionsDraft() const { return m_decisionsDraft; }
    QString notesDraft() const { return m_notesDraft; }
    MinutesTopicDraftsModel* topics() { return &m_topics; }

    void setTitleDraft(const QString& draft);
    void setParticipantsDraft(const QString& draft);
    void setDecisionsDraft(const QString& draft);
    void setNotesDraft(const QString& draft);

    /// Fills every draft from the minutes, discarding what they held.
    void loadDrafts();

    /// Appends an empty topic card.
    Q_INVOKABLE void addTopic();
    /// Removes the card with this draft id.
    Q_INVOKABLE void removeTopic(const QString& draftID);
    Q_INVOKABLE void setTopicTitle(const QString& draftID, const QString& title);
    Q_INVOKABLE void setTopicPoints(const QString& draftID, const QString& points);

    /// Writes the drafts to the minutes, marks them edited, calls `onSave` and asks to close.
    Q_INVOKABLE void save();
    /// Asks to close; the minutes are not touched.
    Q_INVOKABLE void cancel();

    /// The names of a participants draft: split at commas, blanks trimmed off each, empty ones
    /// left out; order and repeats kept.
    static QStringList participants(const QString& draft);
    /// The non-blank lines of a draft, blanks trimmed off each. A carriage return before a line
    /// feed belongs to the break.
    static QStringList lines(const QString& draft);
    /// A new topic for a draft at position `order`; none when its title is blank (its points go
    /// with it).
    static std::shared_ptr<Topic> makeTopic(qint64 order, const MinutesTopicDraftsModel::Draft& draft);

Q_SIGNALS:
    void titleDraftChanged();
    void participantsDraftChanged();
    void decisionsDraftChanged();
    void notesDraftChanged();
    /// Save or Cancel is done: the presenter closes the sheet.
    void finished();

private:
    const std::shared_ptr<Minutes> m_minutes;
    const std::function<void()> m_onSave;
    QString m_titleDraft;
    QString m_participantsDraft;
    QString m_decisionsDraft;
    QString m_notesDraft;
    MinutesTopicDraftsModel m_topics;
};

} // namespace tessaro
