#include "meetings/view/MeetingDocumentListModel.h"

namespace tessaro {

using namespace Qt::StringLiterals;

int MeetingDocumentListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_documents.size());
}

QVariant MeetingDocumentListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MeetingDocument& document = *m_documents[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return document.fileName;
    case DetailRole:
        return document.detailLabel();
    case NoticeRole:
        return document.noTextNotice().value_or(QString());
    case SymbolRole:
        return symbol(document.kind());
    case IsLastRole:
        return index.row() == rowCount() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> MeetingDocumentListModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {DetailRole, "detail"}, {NoticeRole, "notice"}, {SymbolRole, "symbol"},
            {IsLastRole, "isLast"}};
}

void MeetingDocumentListModel::setDocuments(std::vector<std::shared_ptr<MeetingDocument>> documents)
{
    if (documents == m_documents)
        return;
    beginResetModel();
    m_documents = std::move(documents);
    endResetModel();
}

QString MeetingDocumentListModel::symbol(MeetingDocumentKind kind)
{
    switch (kind) {
    case MeetingDocumentKind::pdf:
        return u"doc.richtext"_s;
    case MeetingDocumentKind::txt:
    case MeetingDocumentKind::md:
        return u"doc.plaintext"_s;
    case MeetingDocumentKind::rtf:
        return u"doc.text"_s;
    }
    return {};
}

} // namespace tessaro
