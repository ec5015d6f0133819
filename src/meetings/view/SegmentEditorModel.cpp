#include "meetings/view/SegmentEditorModel.h"

#include "meetings/view/EditorText.h"
#include "store/ClockText.h"
#include "store/TranscriptSegment.h"

namespace tessaro {

SegmentEditorModel::SegmentEditorModel(std::shared_ptr<TranscriptSegment> segment, std::function<void()> onSave,
                                       QObject* parent)
    : QObject(parent)
    , m_segment(std::move(segment))
    , m_onSave(std::move(onSave))
    , m_draft(m_segment->text)
{
}

QString SegmentEditorModel::speakerLabel() const
{
    return tessaro::speakerLabel(m_segment->speaker);
}

QString SegmentEditorModel::startTimeText() const
{
    return clockText(m_segment->startTime);
}

void SegmentEditorModel::setDraft(const QString& draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
}

std::optional<QString> SegmentEditorModel::editedText(const QString& draft, const QString& stored)
{
    const QString text = EditorText::trimmedLines(draft);
    if (text.isEmpty() || EditorText::canonicallyEqual(text, stored))
        return std::nullopt;
    return text;
}

void SegmentEditorModel::save()
{
    if (const auto text = editedText(m_draft, m_segment->text)) {
        m_segment->set(&TranscriptSegment::text, *text);
        m_segment->set(&TranscriptSegment::edited, true);
        if (m_onSave)
            m_onSave();
    }
    Q_EMIT finished();
}

void SegmentEditorModel::cancel()
{
    Q_EMIT finished();
}

} // namespace tessaro
