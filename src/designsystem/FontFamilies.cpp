#include "designsystem/FontFamilies.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

QString firstInstalled(const QStringList& families, const QString& fallback)
{
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return fallback;
}

} // namespace

QString interfaceFontFamily()
{
    return firstInstalled({u"Inter"_s}, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

QString displayFontFamily()
{
    return firstInstalled({u"Inter Display"_s}, interfaceFontFamily());
}

QString serifDisplayFontFamily()
{
    return firstInstalled({u"Newsreader"_s, u"Yrsa"_s}, u"serif"_s);
}

QString tabularDigitsFontFamily()
{
    return firstInstalled({u"DejaVu Sans"_s}, interfaceFontFamily());
}

QString monospaceFontFamily()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

} // namespace tessaro
