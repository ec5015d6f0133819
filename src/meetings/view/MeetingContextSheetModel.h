#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

class Meeting;

/// The sheet of a meeting's free-form context notes (who takes part, the goal, names, a glossary),
/// which the next processing run reads. Edits a draft; only Save writes it to the meeting, trimmed,
/// and only when it differs from what is stored. The sheet never saves the store: its presenter's
/// `onSave` does, after a change.
class MeetingContextSheetModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting screen that presents the sheet")

    /// The text being edited; starts from the stored notes.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)

public:
    MeetingContextSheetModel(std::shared_ptr<Meeting> meeting, std::function<void()> onSave, QObject* parent = nullptr);

    const QString& draft() const { return m_draft; }
    void setDraft(const QString& draft);

    /// Writes the trimmed draft when it differs from the stored notes (calling `onSave` then) and
    /// asks to close the sheet either way.
    Q_INVOKABLE void save();
    /// Asks to close the sheet; the meeting is not touched.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void draftChanged();
    /// The sheet is done and should close.
    void finished();

private:
    const std::shared_ptr<Meeting> m_meeting;
    const std::function<void()> m_onSave;
    QString m_draft;
};

} // namespace tessaro
