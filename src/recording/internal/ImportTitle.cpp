#include "recording/internal/ImportTitle.h"

#include "recording/CallTitles.h"
#include "recording/internal/FileNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> titleFromFileName(const QString& sourcePath)
{
    QString name = removePathExtension(sourcePath);
    name.replace(u'_', u' ');
    name = name.trimmed();
    if (name.size() < 3 || isDefaultVoiceNoteName(name))
        return std::nullopt;
    return name;
}

} // namespace

bool isDefaultVoiceNoteName(const QString& cleanedName)
{
    static const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    static const std::array patterns{
        // messenger voice notes and media: PTT-…, AUD-…, VID-…, WA0001…
        QRegularExpression(uR"(^(PTT|AUD|VID|WA)[- ]?\d)"_s, options),
        // recorder defaults in English and Spanish, with an optional number
        QRegularExpression(
            uR"(^(audio|recording|grabaci[oó]n|nota de voz|new recording|voice memo|record)[- ]?\d*$)"_s, options),
        QRegularExpression(uR"(^[0-9a-f]{8}-[0-9a-f]{4}-)"_s, options),
        // bare dates and times
        QRegularExpression(uR"(^[\d\s\-.:]+$)"_s, options),
    };
    for (const QRegularExpression& pattern : patterns) {
        if (pattern.match(cleanedName).hasMatch())
            return true;
    }
    return false;
}

ImportTitle importTitle(const QString& sourcePath, bool isCallRecording, const QDateTime& startedAt,
                        const QLocale& locale)
{
    const QString fileName = sourcePath.mid(sourcePath.lastIndexOf(u'/') + 1);
    if (isCallRecording || looksLikeCall(fileName))
        return {callTitle(startedAt, locale), false};
    if (auto title = titleFromFileName(sourcePath))
        return {*title, false};
    //: The title of an imported file that names nothing; %1 is its date and time
    return {QCoreApplication::translate("AudioImport", "Imported audio %1").arg(abbreviatedDateTime(startedAt, locale)),
            true};
}

} // namespace tessaro
