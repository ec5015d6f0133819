#pragma once

#include "store/MeetingDocument.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tessaro {

/// The rows of a meeting's documents sheet, in display order.
class MeetingDocumentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the documents sheet's model")

public:
    enum Roles {
        FileNameRole = Qt::UserRole + 1,
        DetailRole,  ///< "3 pages", "Plain text", …
        NoticeRole,  ///< "No text found …", or "" when the document has text
        SymbolRole,  ///< the symbol of its kind
        IsLastRole,  ///< the last row draws no divider below it
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Shows these documents (already in display order).
    void setDocuments(std::vector<std::shared_ptr<MeetingDocument>> documents);
    const std::vector<std::shared_ptr<MeetingDocument>>& documents() const { return m_documents; }

    /// The symbol of a document kind: "doc.richtext", "doc.plaintext" or "doc.text".
    static QString symbol(MeetingDocumentKind kind);

private:
    std::vector<std::shared_ptr<MeetingDocument>> m_documents;
};

} // namespace tessaro
