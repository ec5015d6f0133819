#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace tessaro {

/// The check-digit and shape rules that confirm a candidate number of the redactor.
struct CheckDigits {
    /// The ASCII digits of a text, in order, as numbers 0 to 9; every other character is ignored
    /// (digits of other scripts included).
    static std::vector<int> digitsOf(QStringView text);
    /// True when every digit is the same one (and there is at least one).
    static bool allSameDigit(const std::vector<int>& digits);

    /// Argentine CUIT: 11 digits, weights 5 4 3 2 7 6 5 4 3 2, modulo 11 (a remainder of 1 is invalid).
    static bool passesCuit(const std::vector<int>& digits);
    /// Spanish DNI and NIE: 8 digits (an NIE's leading X, Y, Z read as 0, 1, 2) and the control letter
    /// at n mod 23 of "TRWAGMYFPDXBNJZSQVHLCKE"; separators are ignored.
    static bool passesSpanishIdentity(QStringView text);
    /// Brazilian CPF: 11 digits, not all equal, both modulo-11 check digits right.
    static bool passesCpf(const std::vector<int>& digits);
    /// US Social Security number: 9 digits; area not 000, 666 or 900 and above; group and serial not 0.
    static bool passesSsn(const std::vector<int>& digits);
    /// The date part of an RFC or CURP: six digits whose month (3rd-4th) is 1 to 12 and whose day
    /// (5th-6th) is 1 to 31; the year is not tested.
    static bool passesDatePart(QStringView sixCharacters);
    /// Luhn: from the last digit backwards, every second digit doubled (minus 9 above 9); the sum is
    /// a multiple of 10.
    static bool passesLuhn(const std::vector<int>& digits);
    /// Argentine CBU: 22 digits, not all equal, both block check digits right.
    static bool passesCbu(const std::vector<int>& digits);
    /// IBAN (ISO 13616, MOD 97-10): 15 to 34 characters, digits and upper-case letters, remainder 1.
    static bool passesIban(QStringView characters);

};

} // namespace tessaro
