#include "processing/redaction/RedactionCategory.h"

#include <numeric>

namespace tessaro {

using namespace Qt::StringLiterals;

const std::set<RedactionCategory>& standardRedactionCategories()
{
    static const std::set<RedactionCategory> standard{RedactionCategory::nationalId, RedactionCategory::paymentCard,
                                                      RedactionCategory::bankAccount, RedactionCategory::health};
    return standard;
}

QString redactionPlaceholder(RedactionCategory category, RedactionMarkerLanguage language,
                             const std::optional<QString>& lastDigits)
{
    const bool spanish = language == RedactionMarkerLanguage::spanish;
    switch (category) {
    case RedactionCategory::nationalId:
        return spanish ? u"[DNI]"_s : u"[ID]"_s;
    case RedactionCategory::paymentCard: {
        const QString word = spanish ? u"TARJETA"_s : u"CARD"_s;
        if (!lastDigits)
            return u"[%1]"_s.arg(word);
        return u"[%1 \u2022\u2022%2]"_s.arg(word, *lastDigits);
    }
    case RedactionCategory::bankAccount:
        return spanish ? u"[CUENTA]"_s : u"[ACCOUNT]"_s;
    case RedactionCategory::health:
        return spanish ? u"[DATO DE SALUD]"_s : u"[HEALTH INFO]"_s;
    case RedactionCategory::email:
        return u"[EMAIL]"_s;
    case RedactionCategory::phone:
        return spanish ? u"[TELÉFONO]"_s : u"[PHONE]"_s;
    }
    return {};
}

int totalRedactions(const RedactionCounts& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

} // namespace tessaro
