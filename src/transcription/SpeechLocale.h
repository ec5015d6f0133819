#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QCollator;

namespace tessaro {

/// A locale as the language features see it: a BCP-47 identifier split into its language code,
/// script and region. Unlike QLocale it keeps languages and regions Qt has no data for (ks-IN,
/// es-419) and never turns an unknown identifier into another one. An immutable value.
class SpeechLocale {
public:
    SpeechLocale() = default;

    /// Parses "en-GB", "en_GB", "zh-Hans-CN", "es-419"; text whose first part is no language code
    /// gives a locale without language whose identifier is the trimmed text.
    static SpeechLocale fromIdentifier(const QString& identifier);
    /// The process's locale (LANG / LC_*), through QLocale.
    static SpeechLocale system();

    /// The BCP-47 form: lower-case language, title-case script, upper-case region, joined by "-".
    const QString& identifier() const { return m_identifier; }
    /// The lower-case language code, when there is one.
    std::optional<QString> languageCode() const;
    /// The region (two letters upper case, or three digits), when there is one.
    std::optional<QString> region() const;

    /// The English name of the identifier, e.g. "English (United Kingdom)"; the identifier
    /// itself when Qt knows no name for its language.
    QString displayName() const;

    friend bool operator==(const SpeechLocale&, const SpeechLocale&) = default;

private:
    QString m_identifier;
    QString m_language;
    QString m_region;
};

/// The identifiers as locales, in order.
QList<SpeechLocale> speechLocales(const QStringList& identifiers);

/// Sorts identifiers by display name (case-insensitive, numbers compared numerically) and, between
/// equal names, by identifier.
void sortByDisplayName(QStringList& identifiers);

} // namespace tessaro
