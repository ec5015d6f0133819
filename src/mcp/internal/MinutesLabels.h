#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;

namespace tessaro {

class Meeting;

/// The texts of the "MCPMeeting" table in one of the application's localisations.
using LocalisationBundle = std::shared_ptr<const QTranslator>;

/// The identifiers of the localisations that hold the "MCPMeeting" table ("de", "en", …), sorted.
QStringList minutesLocalisations();

/// The "MCPMeeting" table of one localisation identifier; none when the application has no such
/// localisation.
LocalisationBundle localisationBundle(const QString& identifier);

/// The localisation whose labels a minutes document in `minutesLanguage` uses: the application's
/// localisation that best matches it with the same language code, "en" when there is none or the
/// language has no code.
QString minutesLocalisation(const std::optional<QString>& minutesLanguage);

/// The label context of one minutes document, made for one tool call.
struct MinutesLabels {
    QString languageIdentifier = QStringLiteral("en"); ///< the localisation whose texts are used
    bool isLocalised = false; ///< the meeting has a minutes language: statuses and kinds are labelled
    LocalisationBundle preferred;
    LocalisationBundle english;

    /// The context of a meeting's document, in its minutes language.
    static MinutesLabels make(const Meeting& meeting);
    /// English labels whatever a meeting's minutes language, for lists that mix meetings.
    static MinutesLabels englishOnly();

    /// The text of `key`: the preferred localisation's, else the English one, else the key itself.
    QString label(const QString& key) const;

    /// A date as `MCPMeetingLibrary::displayDate` writes it in the locale of `languageIdentifier`,
    /// joined by "value.dateAtTime" so no English word sits inside another language's date.
    QString displayDate(const QDateTime& date, const std::optional<QString>& languageIdentifier) const;
    /// "value.languages" filled with the names of both languages, written in `languageIdentifier`.
    QString languagesValue(const QString& transcriptLanguage, const QString& minutesLanguage) const;
};

/// The name of a language identifier's language code written in the language of
/// `displayIdentifier` ("en" in "es": "inglés"); the code itself when no name is known.
QString languageDisplayName(const QString& identifier, const QString& displayIdentifier);

} // namespace tessaro
