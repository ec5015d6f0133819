#include "ai/PromptLanguage.h"

#include "transcription/SpeechLocale.h"

#include <QHash>

namespace tessaro::AIPrompts {

using namespace Qt::StringLiterals;

QString languageName(const std::optional<QString>& identifier)
{
    static const QHash<QString, QString> names{
        {u"es"_s, u"Spanish"_s},          {u"en"_s, u"English"_s},
        {u"fr"_s, u"French"_s},           {u"de"_s, u"German"_s},
        {u"it"_s, u"Italian"_s},          {u"ja"_s, u"Japanese"_s},
        {u"ko"_s, u"Korean"_s},           {u"zh"_s, u"Simplified Chinese"_s},
        {u"zh-Hant"_s, u"Traditional Chinese"_s}, {u"da"_s, u"Danish"_s},
        {u"nl"_s, u"Dutch"_s},            {u"nb"_s, u"Norwegian Bokmål"_s},
        {u"sv"_s, u"Swedish"_s},          {u"tr"_s, u"Turkish"_s},
        {u"vi"_s, u"Vietnamese"_s},
    };
    const QString sameAsTranscript = u"the same language as the transcript"_s;
    const auto code = normalizedLanguageCode(identifier);
    if (!code)
        return sameAsTranscript;
    if (*code == u"pt"_s) {
        const bool european = SpeechLocale::fromIdentifier(*identifier).region() == u"PT"_s;
        return european ? u"European Portuguese"_s : u"Brazilian Portuguese"_s;
    }
    return names.value(*code, sameAsTranscript);
}

} // namespace tessaro::AIPrompts
