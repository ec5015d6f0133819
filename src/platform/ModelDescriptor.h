#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QSettings;

namespace tessaro {

/// One model file the application can install, with the size and digest its publisher lists,
/// which a download must match before it is used.
struct ModelDescriptor {
    QString id;        ///< unique within its catalogue ("base", "qwen2.5-0.5b-instruct")
    QString title;     ///< shown to the user
    QString fileName;  ///< "ggml-base.bin"
    qint64 sizeBytes = 0;
    QByteArray digest; ///< lower-case hex
    QCryptographicHash::Algorithm digestAlgorithm = QCryptographicHash::Sha256;
    QUrl url;

    friend bool operator==(const ModelDescriptor&, const ModelDescriptor&) = default;
};

/// The model with this id among `models`, or none.
std::optional<ModelDescriptor> findModel(const QList<ModelDescriptor>& models, const QString& id);

/// A catalogue's download folder: the value of the setting `key` when it is set, else
/// `fallback`, without a trailing slash (file names are appended).
QString modelDownloadBase(QSettings& defaults, const QString& key, const QString& fallback);

} // namespace tessaro
