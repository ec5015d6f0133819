#pragma once

#include "meetings/view/MeetingDocumentListModel.h"
#include "store/FileStore.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// The state and verbs of the documents sheet of one meeting: its documents (following every
/// change of the meeting), attaching picked files one after another, removing one at once, and
/// the offer to regenerate the deliverables with the documents as a reference.
class MeetingDocumentsSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail screen")

    /// The meeting's documents in display order.
    Q_PROPERTY(tessaro::MeetingDocumentListModel* documents READ documents CONSTANT)
    /// True while the meeting has no document.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    /// True while picked files are being attached; the attach button waits meanwhile.
    Q_PROPERTY(bool attaching READ attaching NOTIFY attachingChanged)
    /// The text of the error alert; "" while none is shown.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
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
    const QString& errorMessage() const { return m_errorMessage; }
    bool showsRegenerate() const { return m_showsRegenerate; }
    QStringList nameFilters() const;

    /// Attaches the picked files in their order; an empty list does nothing.
    Q_INVOKABLE void attach(const QList<QUrl>& files);
    /// Reports a pick that failed.
    Q_INVOKABLE void pickFailed(const QString& message);
    /// Removes the document of `row` at once, without confirmation.
    Q_INVOKABLE void remove(int row);
    /// Asks the caller to regenerate, then closes the sheet.
    Q_INVOKABLE void regenerate();
    /// Closes the sheet.
    Q_INVOKABLE void done();
    /// The alert was dismissed.
    Q_INVOKABLE void clearError();

Q_SIGNALS:
    void isEmptyChanged();
    void attachingChanged();
    void errorMessageChanged();
    void showsRegenerateChanged();
    /// The user wants the deliverables generated again with the documents.
    void regenerateRequested();
    /// The sheet should close.
    void closeRequested();

private:
    void refresh();
    void setAttaching(bool attaching);
    void setErrorMessage(const QString& message);

    std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    const FileStore m_fileStore;
    const bool m_canRegenerate;
    MeetingDocumentListModel m_documents;
    bool m_attaching = false;
    bool m_showsRegenerate = false;
    QString m_errorMessage;
};

} // namespace tessaro
