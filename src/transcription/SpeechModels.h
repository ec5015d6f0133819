#pragma once

#include <QCryptographicHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class QSettings;

namespace tessaro {

/// Setting: the folder URL the model files are downloaded from (the file name is appended).
inline constexpr auto speechModelsDownloadBaseKey = "speechModels.downloadBaseURL";
/// Setting: the id of the installed model that transcribes ("tiny", "base", "small").
inline constexpr auto speechModelsChosenKey = "speechModels.chosen";
/// The published home of the standard whisper.cpp models.
inline constexpr auto defaultSpeechModelsDownloadBase = "https://huggingface.co/ggerganov/whisper.cpp/resolve/main";

/// One whisper ggml model the application can install, with the size and digest its publisher
/// lists, which a download must match before it is used.
struct SpeechModelDescriptor {
    QString id;        ///< "tiny", "base", "small"
    QString title;     ///< shown to the user
    QString fileName;  ///< "ggml-base.bin"
    qint64 sizeBytes = 0;
    QByteArray digest; ///< lower-case hex
    QCryptographicHash::Algorithm digestAlgorithm = QCryptographicHash::Sha1;
    QUrl url;

    friend bool operator==(const SpeechModelDescriptor&, const SpeechModelDescriptor&) = default;
};

/// The standard multilingual models, smallest first, downloaded from the base URL in `defaults`
/// (the Hugging Face home of whisper.cpp when unset).
QList<SpeechModelDescriptor> defaultSpeechModels(QSettings& defaults);

/// The model with this id among `models`, or none.
std::optional<SpeechModelDescriptor> speechModel(const QList<SpeechModelDescriptor>& models, const QString& id);

} // namespace tessaro
