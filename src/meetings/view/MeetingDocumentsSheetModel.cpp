#include "meetings/view/MeetingDocumentsSheetModel.h"

#include "attachments/MeetingDocuments.h"
#include "store/Meeting.h"
#include "store/PersistenceStore.h"

#include <algorithm>

namespace tessaro {

MeetingDocumentsSheetModel::MeetingDocumentsSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                                       FileStore fileStore, bool canRegenerate, QObject* parent)
    : MeetingAttachmentSheetModel(std::move(meeting), store, std::move(fileStore), canRegenerate, parent)
    , m_documents(this)
{
    refresh();
}

QStringList MeetingDocumentsSheetModel::nameFilters() const
{
    return MeetingDocumentText::pickerNameFilters();
}

void MeetingDocumentsSheetModel::attach(const QList<QUrl>& files)
{
    if (files.isEmpty() || m_attaching)
        return;
    QStringList paths;
    for (const QUrl& url : files)
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    setAttaching(true);
    auto run = MeetingDocumentText::attach(paths, m_meeting, m_store, m_fileStore);
    QCoro::connect(std::move(run), this, [this](const std::vector<AttachmentFailure>& failures) {
        setAttaching(false);
        refresh();
        QStringList lines;
        for (const AttachmentFailure& failure : failures)
            lines.append(failure.fileName + u": " + failure.message);
        if (!lines.isEmpty())
            setErrorMessage(lines.join(u'\n'));
    });
}

void MeetingDocumentsSheetModel::remove(int row)
{
    const auto& documents = m_documents.documents();
    if (row < 0 || std::size_t(row) >= documents.size())
        return;
    const auto document = documents[std::size_t(row)];
    if (auto removed = MeetingDocumentText::remove(document, *m_meeting, m_store, m_fileStore); !removed)
        setErrorMessage(removed.error());
    refresh();
}

void MeetingDocumentsSheetModel::refresh()
{
    const bool wasEmpty = isEmpty();
    std::vector<std::shared_ptr<MeetingDocument>> documents;
    if (m_meeting->isInContext())
        documents = m_meeting->orderedDocuments();
    const bool anyText = std::any_of(documents.begin(), documents.end(), [](const auto& d) { return d->hasText(); });
    m_documents.setDocuments(std::move(documents));
    if (wasEmpty != isEmpty())
        Q_EMIT isEmptyChanged();
    if (const bool shows = m_canRegenerate && anyText; shows != m_showsRegenerate) {
        m_showsRegenerate = shows;
        Q_EMIT showsRegenerateChanged();
    }
}

void MeetingDocumentsSheetModel::setAttaching(bool attaching)
{
    if (attaching == m_attaching)
        return;
    m_attaching = attaching;
    Q_EMIT attachingChanged();
}

} // namespace tessaro
