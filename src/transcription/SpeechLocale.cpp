#include "transcription/SpeechLocale.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

bool isLetters(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() < 128; });
}

bool isDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

} // namespace

SpeechLocale SpeechLocale::fromIdentifier(const QString& identifier)
{
    SpeechLocale locale;
    const QString text = identifier.trimmed();
    const QStringList parts = text.split(QRegularExpression(u"[-_]"_s));
    const QString& first = parts.value(0);
    // "und" is BCP-47's "no language"; anything that is not 2–3 letters is no language code.
    if (first.size() < 2 || first.size() > 3 || !isLetters(first) || first.compare(u"und"_s, Qt::CaseInsensitive) == 0) {
        locale.m_identifier = text;
        return locale;
    }
    locale.m_language = first.toLower();
    QStringList subtags{locale.m_language};
    qsizetype next = 1;
    if (next < parts.size() && parts[next].size() == 4 && isLetters(parts[next])) {
        const QString script = parts[next].toLower();
        subtags.append(script.left(1).toUpper() + script.mid(1));
        ++next;
    }
    if (next < parts.size()
        && ((parts[next].size() == 2 && isLetters(parts[next])) || (parts[next].size() == 3 && isDigits(parts[next])))) {
        locale.m_region = parts[next].toUpper();
        subtags.append(locale.m_region);
        ++next;
    }
    for (; next < parts.size(); ++next)
        subtags.append(parts[next]);
    locale.m_identifier = subtags.join(u'-');
    return locale;
}

SpeechLocale SpeechLocale::system()
{
    return fromIdentifier(QLocale::system().name());
}

std::optional<QString> SpeechLocale::languageCode() const
{
    if (m_language.isEmpty())
        return std::nullopt;
    return m_language;
}

std::optional<QString> SpeechLocale::region() const
{
    if (m_region.isEmpty())
        return std::nullopt;
    return m_region;
}

QString SpeechLocale::displayName() const
{
    const QLocale::Language language = QLocale::codeToLanguage(m_language);
    if (m_language.isEmpty() || language == QLocale::AnyLanguage || language == QLocale::C)
        return m_identifier;
    const QString name = QLocale::languageToString(language);
    if (m_region.isEmpty())
        return name;
    const QLocale::Territory territory = QLocale::codeToTerritory(m_region);
    const QString place = territory == QLocale::AnyTerritory ? m_region : QLocale::territoryToString(territory);
    return u"%1 (%2)"_s.arg(name, place);
}

QList<SpeechLocale> speechLocales(const QStringList& identifiers)
{
    QList<SpeechLocale> locales;
    locales.reserve(identifiers.size());
    for (const QString& identifier : identifiers)
        locales.append(SpeechLocale::fromIdentifier(identifier));
    return locales;
}

void sortByDisplayName(QStringList& identifiers)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<std::pair<QString, QString>> named;
    named.reserve(identifiers.size());
    for (const QString& identifier : identifiers)
        named.append({SpeechLocale::fromIdentifier(identifier).displayName(), identifier});
    std::stable_sort(named.begin(), named.end(), [&collator](const auto& a, const auto& b) {
        if (a.first != b.first)
            return collator.compare(a.first, b.first) < 0;
        return a.second < b.second;
    });
    identifiers.clear();
    for (const auto& [name, identifier] : named)
        identifiers.append(identifier);
}

} // namespace tessaro
