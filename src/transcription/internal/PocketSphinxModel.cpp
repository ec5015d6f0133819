#include "transcription/internal/PocketSphinxModel.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {

using namespace Qt::StringLiterals;

PocketSphinxModel PocketSphinxModel::inFolder(const QString& folder)
{
    const QDir dir(folder);
    return {dir.filePath(u"en-us"_s), dir.filePath(u"en-us.lm.bin"_s), dir.filePath(u"cmudict-en-us.dict"_s)};
}

PocketSphinxModel PocketSphinxModel::installed()
{
    return inFolder(QStringLiteral(TESSARO_POCKETSPHINX_MODEL_DIR));
}

QStringList PocketSphinxModel::missingFiles() const
{
    // PocketSphinx ends the whole process instead of failing when the mixture weights are
    // missing, so every file it needs is checked before it is started.
    QStringList required{languageModel, dictionary};
    const QDir acoustic(acousticModel);
    for (const QString& name : {u"feat.params"_s, u"mdef"_s, u"means"_s, u"variances"_s, u"transition_matrices"_s})
        required.append(acoustic.filePath(name));
    const bool hasWeights = QFileInfo(acoustic.filePath(u"sendump"_s)).isFile()
        || QFileInfo(acoustic.filePath(u"mixture_weights"_s)).isFile();

    QStringList missing;
    for (const QString& path : required) {
        if (!QFileInfo(path).isFile())
            missing.append(path);
    }
    if (!hasWeights)
        missing.append(acoustic.filePath(u"sendump"_s));
    return missing;
}

} // namespace tessaro
