#include "export/internal/LanguageNames.h"

#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace tessaro {
namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QString& tag)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::string bytes = tag.toStdString();
    icu::Locale locale = icu::Locale::forLanguageTag(bytes, status);
    if (U_FAILURE(status))
        return icu::Locale::getRoot();
    return locale;
}

} // namespace

QString languageDisplayName(const QString& identifier, const QLocale& locale)
{
    icu::Locale language = icuLocale(QString(identifier).replace(u'_', u'-'));
    if (language.isBogus() || QString::fromLatin1(language.getLanguage()).isEmpty())
        return identifier;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale minimal = language;
    minimal.minimizeSubtags(status);
    if (U_FAILURE(status))
        minimal = language;
    status = U_ZERO_ERROR;
    const QString minimalTag = QString::fromStdString(minimal.toLanguageTag<std::string>(status));

    // Without substitution ICU gives nothing, rather than the code, when it has no name.
    UDisplayContext contexts[] = {UDISPCTX_DIALECT_NAMES, UDISPCTX_NO_SUBSTITUTE};
    status = U_ZERO_ERROR;
    const std::unique_ptr<icu::LocaleDisplayNames> names(
        icu::LocaleDisplayNames::createInstance(icuLocale(locale.bcp47Name()), contexts, 2));
    if (!names)
        return minimalTag;
    icu::UnicodeString name;
    names->localeDisplayName(minimal, name);
    if (!name.isBogus() && !name.isEmpty())
        return fromIcu(name);
    name.remove();
    names->languageDisplayName(language.getLanguage(), name);
    if (!name.isBogus() && !name.isEmpty())
        return fromIcu(name);
    return minimalTag;
}

} // namespace tessaro
