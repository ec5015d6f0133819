#include "mcp/internal/MinutesLabels.h"

#include "mcp/MCPMeetingLibrary.h"
#include "store/Meeting.h"
#include "transcription/SpeechLocale.h"

#include <QDir>
#include <QTranslator>

#include <unicode/locid.h>
#include <unicode/unistr.h>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

const QString localisationsFolder = u":/Tessaro/MCP/localisations"_s;
const QString tablePrefix = u"mcpmeeting_"_s;
const QString tableSuffix = u".qm"_s;
constexpr auto tableContext = "MCPMeeting";

} // namespace

QStringList minutesLocalisations()
{
    QStringList identifiers;
    const auto files = QDir(localisationsFolder).entryList({tablePrefix + u'*' + tableSuffix}, QDir::Files, QDir::Name);
    for (const auto& file : files)
        identifiers.append(file.mid(tablePrefix.size(), file.size() - tablePrefix.size() - tableSuffix.size()));
    return identifiers;
}

LocalisationBundle localisationBundle(const QString& identifier)
{
    if (!minutesLocalisations().contains(identifier))
        return nullptr;
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(localisationsFolder + u'/' + tablePrefix + identifier + tableSuffix))
        return nullptr;
    return translator;
}

QString minutesLocalisation(const std::optional<QString>& minutesLanguage)
{
    const QString english = u"en"_s;
    if (!minutesLanguage)
        return english;
    const auto wanted = SpeechLocale::fromIdentifier(*minutesLanguage);
    const auto code = wanted.languageCode();
    if (!code)
        return english;
    const auto available = minutesLocalisations();
    // The exact localisation first, then the language's own one, then any of that language.
    for (const auto& identifier : available) {
        if (SpeechLocale::fromIdentifier(identifier) == wanted)
            return identifier;
    }
    if (available.contains(*code))
        return *code;
    for (const auto& identifier : available) {
        if (SpeechLocale::fromIdentifier(identifier).languageCode() == code)
            return identifier;
    }
    return english;
}

MinutesLabels MinutesLabels::make(const Meeting& meeting)
{
    MinutesLabels labels;
    labels.languageIdentifier = minutesLocalisation(meeting.minutesLanguage);
    labels.isLocalised = meeting.minutesLanguage.has_value();
    labels.preferred = localisationBundle(labels.languageIdentifier);
    labels.english = localisationBundle(u"en"_s);
    return labels;
}

MinutesLabels MinutesLabels::englishOnly()
{
    MinutesLabels labels;
    labels.english = localisationBundle(u"en"_s);
    labels.preferred = labels.english;
    return labels;
}

QString MinutesLabels::label(const QString& key) const
{
    const QByteArray source = key.toUtf8();
    const auto lookUp = [&](const LocalisationBundle& bundle, const QString& fallback) {
        if (!bundle)
            return fallback;
        const QString text = bundle->translate(tableContext, source.constData());
        return text.isEmpty() ? fallback : text;
    };
    return lookUp(preferred, lookUp(english, key));
}

QString MinutesLabels::displayDate(const QDateTime& date, const std::optional<QString>& languageIdentifier) const
{
    return MCPMeetingLibrary::displayDate(date, languageIdentifier, label(u"value.dateAtTime"_s));
}

QString MinutesLabels::languagesValue(const QString& transcriptLanguage, const QString& minutesLanguage) const
{
    return label(u"value.languages"_s)
        .arg(languageDisplayName(transcriptLanguage, languageIdentifier),
             languageDisplayName(minutesLanguage, languageIdentifier));
}

QString languageDisplayName(const QString& identifier, const QString& displayIdentifier)
{
    const QString code = SpeechLocale::fromIdentifier(identifier).languageCode().value_or(identifier);
    const icu::Locale language(code.toUtf8().constData());
    const icu::Locale display(displayIdentifier.toUtf8().constData());
    icu::UnicodeString name;
    language.getDisplayLanguage(display, name);
    if (name.isEmpty())
        return code;
    return QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
}

} // namespace tessaro
