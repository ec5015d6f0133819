#include "transcription/tests/WhisperTestModels.h"

#include "transcription/testing/TinyWhisperModel.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

WhisperTestModel tinyWhisperTestModel()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(u"ggml-tiny-random.bin"_s);
        return writeTinyWhisperModel(file) ? file : QString();
    }();
    return {u"tiny"_s, path, path.isEmpty() ? u"the tiny whisper model could not be written"_s : QString(), 1};
}

WhisperTestModel realWhisperTestModel()
{
    const QString path = qEnvironmentVariable("TESSARO_TEST_WHISPER_MODEL");
    if (path.isEmpty())
        return {u"real"_s, {}, u"TESSARO_TEST_WHISPER_MODEL does not name a whisper model file"_s};
    if (!QFileInfo(path).isFile())
        return {u"real"_s, {}, u"TESSARO_TEST_WHISPER_MODEL names a missing file: "_s + path};
    return {u"real"_s, path, {}};
}

QStringList whisperTestSentences()
{
    return {
        u"The meeting starts at nine with a review of the budget."_s,
        u"Please send the quarterly report to the whole team by Friday."_s,
        u"We agreed to move the product launch to the second week of March."_s,
        u"The new office has a large kitchen and a quiet room for calls."_s,
        u"Anna will call the supplier about the delayed shipment of laptops."_s,
        u"Our customers asked for a simpler way to export their data."_s,
        u"The weather was cold and windy for most of the trip."_s,
        u"Let us schedule a short follow up meeting next Tuesday afternoon."_s,
    };
}

} // namespace tessaro::testing
