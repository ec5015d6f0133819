#pragma once

#include "transcription/SpeechModels.h"

#include <QList>
#include <QString>

#include <expected>
#include <optional>

class QSettings;

namespace tessaro {

/// The folder of installed speech models ("<application data>/Tessaro/speech models") and which
/// of them transcribes. A file counts as installed when it has the model's published size: only
/// verified downloads are ever renamed to a model's file name. An immutable value; any thread
/// (with a settings object of that thread).
class SpeechModelStore {
public:
    /// `folder` defaults to "speech models" in the application's data folder.
    explicit SpeechModelStore(QList<SpeechModelDescriptor> models, QString folder = {});

    /// "<application data>/Tessaro/speech models".
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }
    const QList<SpeechModelDescriptor>& models() const { return m_models; }

    /// Where the model's file lives once installed.
    QString path(const SpeechModelDescriptor& model) const;
    bool isInstalled(const SpeechModelDescriptor& model) const;
    /// The installed models, smallest first.
    QList<SpeechModelDescriptor> installed() const;

    /// The model that transcribes: the chosen one ("speechModels.chosen") when installed, else the
    /// largest installed; none when no model is installed.
    std::optional<SpeechModelDescriptor> activeModel(QSettings& defaults) const;
    /// Chooses the model that transcribes.
    void choose(const QString& id, QSettings& defaults) const;

    /// Deletes an installed model's file; nothing happens when it is not installed.
    std::expected<void, QString> remove(const SpeechModelDescriptor& model) const;

private:
    QList<SpeechModelDescriptor> m_models;
    QString m_folder;
};

} // namespace tessaro
