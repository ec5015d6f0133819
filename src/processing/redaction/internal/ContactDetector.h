#pragma once

#include "platform/IcuRegex.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaro {

/// Finds e-mail addresses and telephone numbers in free text: the redactor's recogniser of
/// contact data. Telephone numbers come from libphonenumber's matcher, tried with the regions
/// whose numbers our users dictate most; e-mail addresses from a pattern. Positions are UTF-16
/// units of the searched text. Usable from several threads at once.
class ContactDetector {
public:
    enum class Kind { email, phone };

    struct Finding {
        qsizetype start = 0;
        qsizetype length = 0;
        Kind kind = Kind::phone;

        bool operator==(const Finding&) const = default;
    };

    ContactDetector();

    /// Every e-mail address and telephone number, in order of position; a number found under
    /// several regions is reported once.
    std::vector<Finding> find(const QString& text) const;

    /// The e-mail pattern, for the test that compiles every pattern.
    static QString emailPattern();

private:
    std::vector<Finding> phoneNumbers(const QString& text) const;

    std::optional<IcuRegex> m_email;
};

} // namespace tessaro
