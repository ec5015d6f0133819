#include "meetings/view/MeetingContextSheetModel.h"

#include "store/Meeting.h"

namespace tessaro {

namespace {

/// The notes a draft stands for: trimmed at both ends, none when nothing is left.
std::optional<QString> notesFromDraft(const QString& draft)
{
    QString trimmed = draft.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

MeetingContextSheetModel::MeetingContextSheetModel(std::shared_ptr<Meeting> meeting, std::function<void()> onSave,
                                                   QObject* parent)
    : QObject(parent)
    , m_meeting(std::move(meeting))
    , m_onSave(std::move(onSave))
    , m_draft(m_meeting->contextNotes.value_or(QString()))
{
}

void MeetingContextSheetModel::setDraft(const QString& draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
}

void MeetingContextSheetModel::save()
{
    std::optional<QString> notes = notesFromDraft(m_draft);
    if (notes != m_meeting->contextNotes) {
        m_meeting->set(&Meeting::contextNotes, std::move(notes));
        if (m_onSave)
            m_onSave();
    }
    Q_EMIT finished();
}

void MeetingContextSheetModel::cancel()
{
    Q_EMIT finished();
}

} // namespace tessaro
