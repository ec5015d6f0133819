#pragma once

#include "meetings/view/MeetingAttachmentSheetModel.h"
#include "meetings/view/MeetingPhotoListModel.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace tessaro {

/// The state and verbs of the photos sheet of one meeting: its photos (following every change of
/// the meeting), attaching picked or dropped images one after another, removing one, and the offer
/// to regenerate the deliverables with the photos as a reference. Closing the sheet lets a running
/// attachment finish.
class MeetingPhotosSheetModel : public MeetingAttachmentSheetModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the detail screen")

    /// The meeting's photos in display order.
    Q_PROPERTY(tessaro::MeetingPhotoListModel* photos READ photos CONSTANT)
    /// True while the meeting has no photo.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    /// True while images are being read and attached; the add button waits meanwhile.
    Q_PROPERTY(bool attaching READ attaching NOTIFY attachingChanged)
    /// Whether "Regenerate with photos" is offered: the caller allows it and there is a photo.
    Q_PROPERTY(bool showsRegenerate READ showsRegenerate NOTIFY isEmptyChanged)
    /// The file-name patterns the picker offers.
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    MeetingPhotosSheetModel(std::shared_ptr<Meeting> meeting, PersistenceStore& store, FileStore fileStore,
                            bool canRegenerate, QObject* parent = nullptr);

    MeetingPhotoListModel* photos() { return &m_photos; }
    bool isEmpty() const { return m_photos.photos().empty(); }
    bool attaching() const { return m_runs > 0; }
    bool showsRegenerate() const { return m_canRegenerate && !isEmpty(); }
    QStringList nameFilters() const;

    /// Attaches the picked files in their order; an empty list does nothing.
    Q_INVOKABLE void attach(const QList<QUrl>& files);
    /// Attaches the dropped items in their order.
    Q_INVOKABLE void attachDropped(const QList<QUrl>& items);
    /// Removes the photo at once, without confirmation.
    Q_INVOKABLE void remove(const QString& photoID);

Q_SIGNALS:
    void isEmptyChanged();
    void attachingChanged();

private:
    void refresh() override;
    void runStarted();
    void runFinished(const QStringList& messages);

    MeetingPhotoListModel m_photos;
    int m_runs = 0;
};

} // namespace tessaro
