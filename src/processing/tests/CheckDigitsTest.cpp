#include "processing/redaction/internal/CheckDigits.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// One check-digit rule applied to one text.
struct CheckCase {
    std::string name;
    std::function<bool(const QString&)> rule;
    QString text;
    bool passes;
};

void PrintTo(const CheckCase& row, std::ostream* out)
{
    *out << row.name;
}

bool cuit(const QString& text) { return CheckDigits::passesCuit(CheckDigits::digitsOf(text)); }
bool cpf(const QString& text) { return CheckDigits::passesCpf(CheckDigits::digitsOf(text)); }
bool ssn(const QString& text) { return CheckDigits::passesSsn(CheckDigits::digitsOf(text)); }
bool luhn(const QString& text) { return CheckDigits::passesLuhn(CheckDigits::digitsOf(text)); }
bool cbu(const QString& text) { return CheckDigits::passesCbu(CheckDigits::digitsOf(text)); }
bool spanishIdentity(const QString& text) { return CheckDigits::passesSpanishIdentity(text); }
bool datePart(const QString& text) { return CheckDigits::passesDatePart(text); }
bool iban(const QString& text) { return CheckDigits::passesIban(text); }

class CheckDigits_Rules : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckDigits_Rules, AcceptsOnlyValidNumbers)
{
    EXPECT_EQ(GetParam().rule(GetParam().text), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckDigits_Rules,
    ::testing::Values(
        CheckCase{"cuitValid", cuit, u"20-12345678-6"_s, true},
        CheckCase{"cuitWrongDigit", cuit, u"20-12345678-5"_s, false},
        CheckCase{"cuitRemainderOneIsInvalid", cuit, u"20-00000001-0"_s, false},
        CheckCase{"cuitTenDigits", cuit, u"20-1234567-6"_s, false},
        CheckCase{"spanishDniValid", spanishIdentity, u"12345678Z"_s, true},
        CheckCase{"spanishDniLowerCaseLetter", spanishIdentity, u"12345678-z"_s, true},
        CheckCase{"spanishDniWrongLetter", spanishIdentity, u"12345678A"_s, false},
        CheckCase{"spanishNieX", spanishIdentity, u"X1234567L"_s, true},
        CheckCase{"spanishNieY", spanishIdentity, u"Y2345678Z"_s, true},
        CheckCase{"spanishNieWrongLetter", spanishIdentity, u"Y2345678A"_s, false},
        CheckCase{"spanishIdentityTooShort", spanishIdentity, u"1234567Z"_s, false},
        CheckCase{"cpfValid", cpf, u"529.982.247-25"_s, true},
        CheckCase{"cpfFirstCheckWrong", cpf, u"529.982.247-35"_s, false},
        CheckCase{"cpfSecondCheckWrong", cpf, u"529.982.247-26"_s, false},
        CheckCase{"cpfAllSame", cpf, u"111.111.111-11"_s, false},
        CheckCase{"ssnValid", ssn, u"234-56-7890"_s, true},
        CheckCase{"ssnArea000", ssn, u"000-56-7890"_s, false},
        CheckCase{"ssnArea666", ssn, u"666-56-7890"_s, false},
        CheckCase{"ssnArea900", ssn, u"900-56-7890"_s, false},
        CheckCase{"ssnArea899", ssn, u"899-56-7890"_s, true},
        CheckCase{"ssnGroup00", ssn, u"234-00-7890"_s, false},
        CheckCase{"ssnSerial0000", ssn, u"234-56-0000"_s, false},
        CheckCase{"dateValid", datePart, u"561231"_s, true},
        CheckCase{"dateMonth13", datePart, u"561331"_s, false},
        CheckCase{"dateMonth00", datePart, u"560031"_s, false},
        CheckCase{"dateDay00", datePart, u"561200"_s, false},
        CheckCase{"dateDay32", datePart, u"561232"_s, false},
        CheckCase{"dateYearNotTested", datePart, u"991231"_s, true},
        CheckCase{"dateWithLetter", datePart, u"56123A"_s, false},
        CheckCase{"luhnValid", luhn, u"4242 4242 4242 4242"_s, true},
        CheckCase{"luhnOneDigitChanged", luhn, u"4242 4242 4242 4241"_s, false},
        CheckCase{"luhnAmex", luhn, u"378282246310005"_s, true},
        CheckCase{"cbuValid", cbu, u"2850590940090418135201"_s, true},
        CheckCase{"cbuFirstBlockWrong", cbu, u"2850590840090418135201"_s, false},
        CheckCase{"cbuSecondBlockWrong", cbu, u"2850590940090418135202"_s, false},
        CheckCase{"cbuAllSame", cbu, u"0000000000000000000000"_s, false},
        CheckCase{"cbuTooShort", cbu, u"285059094009041813520"_s, false},
        CheckCase{"ibanSpain", iban, u"ES9121000418450200051332"_s, true},
        CheckCase{"ibanBritain", iban, u"GB82WEST12345698765432"_s, true},
        CheckCase{"ibanWrongCheck", iban, u"ES9221000418450200051332"_s, false},
        CheckCase{"ibanLowerCase", iban, u"gb82west12345698765432"_s, false},
        CheckCase{"ibanTooShort", iban, u"GB82WEST123456"_s, false}));

TEST(CheckDigits_Digits, OnlyAsciiDigitsCount)
{
    EXPECT_EQ(CheckDigits::digitsOf(u"1-2 a٣4"_s), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(CheckDigits::allSameDigit({7, 7, 7}));
    EXPECT_FALSE(CheckDigits::allSameDigit({}));
}

} // namespace
} // namespace tessaro
