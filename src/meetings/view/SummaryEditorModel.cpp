#include "meetings/view/SummaryEditorModel.h"

#include "meetings/view/EditorText.h"
#include "meetingviews/MarkdownText.h"
#include "store/Deliverables.h"

namespace tessaro {

SummaryEditorModel::SummaryEditorModel(std::shared_ptr<Summary> summary, std::function<void()> onSave,
                                       QObject* parent)
    : QObject(parent)
    , m_summary(std::move(summary))
    , m_onSave(std::move(onSave))
    , m_tldrDraft(m_summary->tldr)
    , m_bulletsDraft(draftText(m_summary->bullets))
{
}

void SummaryEditorModel::setTldrDraft(const QString& draft)
{
    if (m_tldrDraft == draft)
        return;
    m_tldrDraft = draft;
    Q_EMIT tldrDraftChanged();
}

void SummaryEditorModel::setBulletsDraft(const QString& draft)
{
    if (m_bulletsDraft == draft)
        return;
    m_bulletsDraft = draft;
    Q_EMIT bulletsDraftChanged();
}

QStringList SummaryEditorModel::bullets(const QString& draft)
{
    QStringList result;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QString bullet = MarkdownText::trimmedBlanks(draft.mid(start, end - start));
        if (!bullet.isEmpty())
            result.append(bullet);
    };
    for (qsizetype i = 0; i < draft.size(); ++i) {
        // A line feed right after a carriage return belongs to one user-perceived character.
        if (draft.at(i) != u'\n' || (i > 0 && draft.at(i - 1) == u'\r'))
            continue;
        take(i);
        start = i + 1;
    }
    take(draft.size());
    return result;
}

QString SummaryEditorModel::draftText(const QStringList& bullets)
{
    return bullets.join(u'\n');
}

void SummaryEditorModel::save()
{
    const QString tldr = EditorText::trimmedLines(m_tldrDraft);
    const QStringList list = bullets(m_bulletsDraft);
    if (!EditorText::canonicallyEqual(tldr, m_summary->tldr) || !EditorText::canonicallyEqual(list, m_summary->bullets)) {
        m_summary->set(&Summary::tldr, tldr);
        m_summary->set(&Summary::bullets, list);
        m_summary->set(&Summary::edited, true);
        if (m_onSave)
            m_onSave();
    }
    Q_EMIT finished();
}

void SummaryEditorModel::cancel()
{
    Q_EMIT finished();
}

} // namespace tessaro
