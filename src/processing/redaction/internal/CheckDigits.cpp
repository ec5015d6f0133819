#include "processing/redaction/internal/CheckDigits.h"

#include <algorithm>
#include <array>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

template <std::size_t N>
int weightedSum(const std::vector<int>& digits, std::size_t first, const std::array<int, N>& weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += digits[first + i] * weights[i];
    return sum;
}

int numberOf(const std::vector<int>& digits, std::size_t first, std::size_t count)
{
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i)
        value = value * 10 + digits[i];
    return value;
}

} // namespace

std::vector<int> CheckDigits::digitsOf(QStringView text)
{
    std::vector<int> digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.push_back(c.unicode() - u'0');
    }
    return digits;
}

bool CheckDigits::allSameDigit(const std::vector<int>& digits)
{
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [&](int d) { return d == digits.front(); });
}

bool CheckDigits::passesCuit(const std::vector<int>& digits)
{
    if (digits.size() != 11)
        return false;
    const int remainder = weightedSum(digits, 0, std::array{5, 4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    if (remainder == 1)
        return false;
    const int expected = remainder == 0 ? 0 : 11 - remainder;
    return expected == digits[10];
}

bool CheckDigits::passesSpanishIdentity(QStringView text)
{
    QString kept;
    for (QChar c : text.toString().toUpper()) {
        if (c.isLetterOrNumber())
            kept += c;
    }
    if (kept.size() != 9)
        return false;
    const QChar control = kept.back();
    QString body = kept.left(8);
    const qsizetype leading = u"XYZ"_s.indexOf(body.front());
    if (leading >= 0)
        body[0] = QChar(char16_t(u'0' + leading));
    bool isNumber = false;
    const qlonglong n = body.toLongLong(&isNumber, 10);
    if (!isNumber || n < 0)
        return false;
    static const QString letters = u"TRWAGMYFPDXBNJZSQVHLCKE"_s;
    return letters.at(n % 23) == control;
}

bool CheckDigits::passesCpf(const std::vector<int>& digits)
{
    if (digits.size() != 11 || allSameDigit(digits))
        return false;
    for (int k : {9, 10}) {
        int sum = 0;
        for (int j = 0; j < k; ++j)
            sum += digits[j] * (k + 1 - j);
        int check = (sum * 10) % 11;
        if (check == 10)
            check = 0;
        if (check != digits[k])
            return false;
    }
    return true;
}

bool CheckDigits::passesSsn(const std::vector<int>& digits)
{
    if (digits.size() != 9)
        return false;
    const int area = numberOf(digits, 0, 3);
    const int group = numberOf(digits, 3, 2);
    const int serial = numberOf(digits, 5, 4);
    return area != 0 && area != 666 && area < 900 && group != 0 && serial != 0;
}

bool CheckDigits::passesDatePart(QStringView sixCharacters)
{
    const std::vector<int> digits = digitsOf(sixCharacters);
    if (sixCharacters.size() != 6 || digits.size() != 6)
        return false;
    const int month = numberOf(digits, 2, 2);
    const int day = numberOf(digits, 4, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool CheckDigits::passesLuhn(const std::vector<int>& digits)
{
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int value = *it;
        if (doubled) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

bool CheckDigits::passesCbu(const std::vector<int>& digits)
{
    if (digits.size() != 22 || allSameDigit(digits))
        return false;
    const int first = weightedSum(digits, 0, std::array{7, 1, 3, 9, 7, 1, 3});
    if (digits[7] != (10 - first % 10) % 10)
        return false;
    const int second = weightedSum(digits, 8, std::array{3, 9, 7, 1, 3, 9, 7, 1, 3, 9, 7, 1, 3});
    return digits[21] == (10 - second % 10) % 10;
}

bool CheckDigits::passesIban(QStringView characters)
{
    if (characters.size() < 15 || characters.size() > 34)
        return false;
    const QString rearranged = characters.mid(4).toString() + characters.left(4).toString();
    int remainder = 0;
    for (QChar c : rearranged) {
        if (c >= u'0' && c <= u'9')
            remainder = remainder * 10 + (c.unicode() - u'0');
        else if (c >= u'A' && c <= u'Z')
            remainder = remainder * 100 + (c.unicode() - u'A' + 10);
        else
            return false;
        remainder %= 97;
    }
    return remainder == 1;
}

} // namespace tessaro
