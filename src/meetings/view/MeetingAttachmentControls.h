#pragma once

#include "meetings/view/MeetingPhotoListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDetailViewModel;
class MeetingSheetHost;

/// The reference material of a meeting's screen: the Context, Documents and Photos buttons of the
/// recording card, the header's strip of photos with their deletion, and photos dropped onto the
/// screen. Failures end in the screen's action error.
class MeetingAttachmentControls final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built with its meeting screen")

    /// "text.badge.checkmark" once the meeting has context notes, else "text.badge.plus".
    Q_PROPERTY(QString contextSymbol READ contextSymbol NOTIFY changed)
    /// "Documents", or how many there are: "2 documents".
    Q_PROPERTY(QString documentsTitle READ documentsTitle NOTIFY changed)
    /// "Photos", or how many there are: "3 photos".
    Q_PROPERTY(QString photosTitle READ photosTitle NOTIFY changed)
    /// The meeting's photos in display order; the strip shows while there is one.
    Q_PROPERTY(tessaro::MeetingPhotoListModel* photos READ photos CONSTANT)
    Q_PROPERTY(bool hasPhotos READ hasPhotos NOTIFY changed)
    /// True from a drop until every dropped item has been handled.
    Q_PROPERTY(bool attachingPhotos READ attachingPhotos NOTIFY attachingPhotosChanged)

public:
    MeetingAttachmentControls(MeetingDetailViewModel& screen, MeetingSheetHost& sheets, QObject* parent = nullptr);

    QString contextSymbol() const;
    QString documentsTitle() const;
    QString photosTitle() const;
    MeetingPhotoListModel* photos() { return &m_photos; }
    bool hasPhotos() const { return !m_photos.photos().empty(); }
    bool attachingPhotos() const { return m_runs > 0; }

    /// The buttons: open the context notes, the documents or the photos sheet.
    Q_INVOKABLE void editContext();
    Q_INVOKABLE void showDocuments();
    Q_INVOKABLE void showPhotos();
    /// Deletes a photo of the strip, without confirmation.
    Q_INVOKABLE void deletePhoto(const QString& photoID);
    /// Attaches the items dropped onto the screen, in drop order.
    Q_INVOKABLE void attachDroppedPhotos(const QList<QUrl>& items);

Q_SIGNALS:
    void changed();
    void attachingPhotosChanged();

private:
    void refresh();

    MeetingDetailViewModel& m_screen;
    MeetingSheetHost& m_sheets;
    MeetingPhotoListModel m_photos;
    int m_documentCount = 0;
    bool m_hasContext = false;
    int m_runs = 0;
};

} // namespace tessaro
