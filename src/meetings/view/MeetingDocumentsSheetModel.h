#pragma once

#include "meetings/view/MeetingAttachmentSheetModel.h"
#include "meetings/view/MeetingDocumentListModel.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace tessaro {

/// The state and verbs of the documents sheet of one meeting: its documents (following every
/// change of the meeting), attaching picked files one after another, removing one at once, and
/// the offer to regenerate the deliverables with the documents as a reference.
class MeetingDocumentsSheetModel : public MeetingAttachmentSheetModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail screen")

    /// The meeting's documents in display order.
    Q_PROPERTY(tessaro::MeetingDocumentListModel* documents READ documents CONSTANT)
    /// True while the meeting has no document.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    /// True while picked files are being attached; the attach button waits meanwhile.
    Q_PROPERTY(bool attaching READ attaching NOTIFY attachingChanged)
    /// Whether "Regenerate with documents" is offered: the caller allows it and a document has text.
    Q_PROPERTY(bool showsRegenerate READ showsRegenerate NOTIFY showsRegenerateChanged)
    /// The file-name patterns the picker offers.
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    MeetingDocumentsSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, FileStore fileStore,
                               bool canRegenerate, QObject* parent = nullptr);

    MeetingDocumentListModel* documents() { return &m_documents; }
    bool isEmpty() const { return m_documents.documents().empty(); }
    bool attaching() const { return m_attaching; }
    bool showsRegenerate() const { return m_showsRegenerate; }
    QStringList nameFilters() const;

    /// Attaches the picked files in their order; an empty list does nothing.
    Q_INVOKABLE void attach(const QList<QUrl>& files);
    /// Removes the document of `row` at once, without confirmation.
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void isEmptyChanged();
    void attachingChanged();
    void showsRegenerateChanged();

private:
    void refresh() override;
    void setAttaching(bool attaching);

    MeetingDocumentListModel m_documents;
    bool m_attaching = false;
    bool m_showsRegenerate = false;
};

} // namespace tessaro
