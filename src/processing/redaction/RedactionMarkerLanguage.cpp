#include "processing/redaction/RedactionMarkerLanguage.h"

#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

RedactionMarkerLanguage redactionMarkerLanguage(const std::optional<QString>& languageCode)
{
    if (!languageCode)
        return RedactionMarkerLanguage::english;
    const QStringList parts = languageSubtags(languageCode->toLower());
    return !parts.isEmpty() && parts.first() == u"es"_s ? RedactionMarkerLanguage::spanish
                                                        : RedactionMarkerLanguage::english;
}

QStringList languageSubtags(const QString& identifier)
{
    static const QRegularExpression separators(u"[-_]"_s);
    return identifier.split(separators, Qt::SkipEmptyParts);
}

} // namespace tessaro
