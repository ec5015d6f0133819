#include "app/AppVersion.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> recorded(const char* value)
{
    const QString text = QString::fromUtf8(value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

namespace {

QString joined(const AppVersion& version, const QString& missing)
{
    return version.shortVersion.value_or(missing) + u" ("_s + version.build.value_or(missing) + u')';
}

} // namespace

QString AppVersion::text() const
{
    return joined(*this, u"?"_s);
}

QString AppVersion::displayText() const
{
    return joined(*this, u"\u2014"_s);
}

AppVersion AppVersion::current()
{
#ifdef TESSARO_VERSION
    const char* version = TESSARO_VERSION;
#else
    const char* version = "";
#endif
#ifdef TESSARO_BUILD_NUMBER
    const char* build = TESSARO_BUILD_NUMBER;
#else
    const char* build = "";
#endif
    return {recorded(version), recorded(build)};
}

QString currentAppVersion()
{
    return AppVersion::current().text();
}

} // namespace tessaro
