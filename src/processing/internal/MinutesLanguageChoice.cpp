#include "processing/internal/MinutesLanguageChoice.h"

#include "ai/AnswerLanguage.h"
#include "processing/internal/ProcessingLogging.h"

#include <QLocale>
#include <QSettings>

namespace tessaro::MinutesLanguageChoice {

namespace {

void logChoice(const QUuid& meetingID, const QString& language, const QString& minutesLanguage)
{
    qCInfo(lcProcessing, "%s en %s (sólo transcripción): minuta en %s.",
           qUtf8Printable(meetingID.toString(QUuid::WithoutBraces).toUpper()), qUtf8Printable(language),
           qUtf8Printable(minutesLanguage));
}

} // namespace

QString resolvedMinutesLanguage(QSettings& defaults, const QString& applicationLanguage)
{
    return LanguageCatalog::minutesLanguageForTranscriptionOnly(defaults, applicationLanguage);
}

QString applicationLanguage()
{
    return preferredLanguageCode(QLocale::system().uiLanguages());
}

QCoro::Task<std::optional<QString>> transcriptionOnlyMinutesLanguage(
    QUuid meetingID, std::optional<QString> language, std::function<SpeechLocale(QString)> catalogueLocale,
    LanguageTierProvider tier, QString resolved)
{
    if (!language)
        co_return std::nullopt;
    // Started, then awaited: GCC 12 destroys the temporaries of a co_await's arguments twice.
    auto asked = tier(catalogueLocale(*language));
    const LanguageCatalog::Tier found = co_await asked;
    if (found != LanguageCatalog::Tier::transcriptionOnly)
        co_return std::nullopt;
    const auto code = LanguageCatalog::languageCode(SpeechLocale::fromIdentifier(*language));
    if (!code || *code == resolved)
        co_return std::nullopt;
    logChoice(meetingID, *language, resolved);
    co_return resolved;
}

} // namespace tessaro::MinutesLanguageChoice
