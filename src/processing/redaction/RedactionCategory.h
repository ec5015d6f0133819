#pragma once

#include "processing/redaction/RedactionMarkerLanguage.h"
#include "store/RawValue.h"

#include <QString>

#include <map>
#include <optional>
#include <set>

namespace tessaro {

/// A kind of sensitive personal data that redaction can hide. Stored and sent as its raw value
/// ("national_id", "payment_card", "bank_account", "health", "email", "phone").
enum class RedactionCategory { nationalId, paymentCard, bankAccount, health, email, phone };

template <>
struct EnumNames<RedactionCategory> {
    static constexpr auto names =
        storedNames("national_id", "payment_card", "bank_account", "health", "email", "phone");
};

/// How many findings one redaction replaced, per category; categories without any are left out.
using RedactionCounts = std::map<RedactionCategory, int>;

/// The categories redacted when nothing names them: identifiers, cards, bank accounts and health
/// data. E-mail addresses and telephone numbers are redacted only when settings name them.
const std::set<RedactionCategory>& standardRedactionCategories();

/// The text that replaces a finding of `category` ("[ID]", "[DNI]", "[CARD ••4242]" …). Only
/// payment cards use `lastDigits`; without them a card gets the short form.
QString redactionPlaceholder(RedactionCategory category, RedactionMarkerLanguage language,
                             const std::optional<QString>& lastDigits = std::nullopt);

/// The sum of the counts (0 when there are none).
int totalRedactions(const RedactionCounts& counts);

} // namespace tessaro
