#pragma once

#include "store/FileStore.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tessaro {

class Meeting;
class PersistenceStore;

/// Attaching a batch of photos to a meeting, from the file picker or from a drop: the files are
/// read one after another off the GUI thread and stored in order, every image that can be stored
/// is, and the failures come back as the lines users read (read failures first).
namespace PhotoAttachment {

/// Whether the URL names a local file whose name says it holds an image.
bool isImageFile(const QUrl& url);

/// The whole file, read off the GUI thread; none when it cannot be read.
QCoro::Task<std::optional<QByteArray>> readFile(QString path);

/// Files chosen in the picker: an unreadable one gives "<file name>: The image could not be read.".
QCoro::Task<QStringList> attachPicked(QList<QUrl> files, std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                      FileStore fileStore);

/// Dropped items: only image files are read; when any item gave no image, the lines begin with
/// one "The image could not be read.", however many failed.
QCoro::Task<QStringList> attachDropped(QList<QUrl> items, std::shared_ptr<Meeting> meeting, PersistenceStore& store,
                                       FileStore fileStore);

} // namespace PhotoAttachment

} // namespace tessaro
