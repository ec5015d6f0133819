#pragma once

#include <QString>
#include <QStringList>

namespace tessaro {

/// The files of PocketSphinx's US English model, laid out as Debian's pocketsphinx-en-us
/// package installs them: the acoustic model folder "en-us", the language model
/// "en-us.lm.bin" and the dictionary "cmudict-en-us.dict".
struct PocketSphinxModel {
    QString acousticModel;
    QString languageModel;
    QString dictionary;

    /// The model in `folder`.
    static PocketSphinxModel inFolder(const QString& folder);
    /// The installed model, in the folder chosen when the application was built.
    static PocketSphinxModel installed();

    /// The model files that do not exist; empty when the model is complete.
    QStringList missingFiles() const;
};

} // namespace tessaro
