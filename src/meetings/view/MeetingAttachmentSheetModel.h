#pragma once

#include "store/FileStore.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// What the documents and photos sheets of a meeting share: the meeting they follow (every save
/// that changes it refreshes the sheet), the error alert, and the closing verbs, one of which asks
/// the caller to regenerate the deliverables with the material as a reference.
class MeetingAttachmentSheetModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    /// The text of the error alert; "" while none is shown.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    const QString& errorMessage() const { return m_errorMessage; }

    /// Reports a pick that failed.
    Q_INVOKABLE void pickFailed(const QString& message);
    /// Asks the caller to regenerate, then closes the sheet.
    Q_INVOKABLE void regenerate();
    /// Closes the sheet.
    Q_INVOKABLE void done();
    /// The alert was dismissed.
    Q_INVOKABLE void clearError();

Q_SIGNALS:
    void errorMessageChanged();
    /// The user wants the deliverables generated again with the material.
    void regenerateRequested();
    /// The sheet should close.
    void closeRequested();

protected:
    /// Calls `refresh` of the subclass whenever a save changes the meeting; the subclass shows the
    /// meeting first itself, once it is built.
    MeetingAttachmentSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, FileStore fileStore,
                                bool canRegenerate, QObject* parent);

    /// Shows the meeting's material as it is now.
    virtual void refresh() = 0;
    void setErrorMessage(const QString& message);

    const std::shared_ptr<Meeting> m_meeting;
    PersistenceStore& m_store;
    const FileStore m_fileStore;
    const bool m_canRegenerate;

private:
    QString m_errorMessage;
};

} // namespace tessaro
