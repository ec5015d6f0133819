#include "processing/redaction/DeterministicSensitiveDataRedactor.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Category = RedactionCategory;

const std::set<RedactionCategory> everyCategory{Category::nationalId, Category::paymentCard, Category::bankAccount,
                                                Category::health,     Category::email,       Category::phone};

/// One text through the redactor: what it must become and what it must count.
struct RedactionCase {
    std::string name;
    QString text;
    QString expected; ///< the text itself when nothing may be found
    RedactionCounts counts;
    RedactionMarkerLanguage language = RedactionMarkerLanguage::english;
    std::set<RedactionCategory> categories = everyCategory;
};

void PrintTo(const RedactionCase& row, std::ostream* out)
{
    *out << row.name;
}

const DeterministicSensitiveDataRedactor& redactor()
{
    static const DeterministicSensitiveDataRedactor instance;
    return instance;
}

class DeterministicSensitiveDataRedactor_Rows : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(DeterministicSensitiveDataRedactor_Rows, RedactsExactlyWhatItsChecksConfirm)
{
    // Given
    const RedactionCase& row = GetParam();

    // When
    const RedactionResult result = redactor().redact(row.text, RedactionPolicy{row.categories}, row.language);

    // Then
    EXPECT_EQ(result.text.toStdString(), row.expected.toStdString());
    EXPECT_EQ(result.counts, row.counts);
}

const QString card = u"[CARD \u2022\u20224242]"_s;
const QString tarjeta = u"[TARJETA \u2022\u20224242]"_s;
constexpr auto spanish = RedactionMarkerLanguage::spanish;

RedactionCase unchanged(std::string name, QString text, std::set<RedactionCategory> categories = everyCategory)
{
    return {std::move(name), text, text, {}, RedactionMarkerLanguage::english, std::move(categories)};
}

INSTANTIATE_TEST_SUITE_P(
    NationalIdentifiers, DeterministicSensitiveDataRedactor_Rows,
    ::testing::Values(
        RedactionCase{"cuit", u"CUIT 20-12345678-6 del cliente"_s, u"CUIT [ID] del cliente"_s, {{Category::nationalId, 1}}},
        unchanged("cuitWrongCheckDigit", u"CUIT 20-12345678-5 del cliente"_s, standardRedactionCategories()),
        RedactionCase{"dniDottedSpanish", u"DNI 30.567.890"_s, u"DNI [DNI]"_s, {{Category::nationalId, 1}}, spanish},
        RedactionCase{"dniDottedEnglish", u"DNI 30.567.890"_s, u"DNI [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("dniDottedPesosAfter", u"30.567.890 pesos"_s),
        unchanged("dniDottedUsdBefore", u"USD 30.567.890"_s),
        unchanged("dniDottedDollarSign", u"$30.567.890"_s),
        unchanged("dniPlainAlone", u"el número 30567890 quedó"_s),
        RedactionCase{"dniPlainAfterDocumento", u"documento 30567890"_s, u"documento [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("dniPlainContextCutBySentence", u"Pidió el DNI. Luego dijo 30567890"_s),
        unchanged("dniPlainContextTooFarBack", u"DNI, y entonces pasamos a hablar de otros temas 30567890"_s),
        RedactionCase{"spanishDni", u"con DNI 12345678Z"_s, u"con DNI [ID]"_s, {{Category::nationalId, 1}}},
        RedactionCase{"spanishDniHyphen", u"es 12345678-Z"_s, u"es [ID]"_s, {{Category::nationalId, 1}}},
        RedactionCase{"spanishDniSpace", u"es 12345678 Z"_s, u"es [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("spanishDniWrongLetter", u"es 12345678A"_s),
        RedactionCase{"spanishNie", u"NIE X1234567L"_s, u"NIE [ID]"_s, {{Category::nationalId, 1}}},
        RedactionCase{"spanishNieSeparated", u"NIE X-1234567-L"_s, u"NIE [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("spanishNieWrongLetter", u"NIE X1234567T"_s),
        RedactionCase{"cpfFormatted", u"meu CPF é 529.982.247-25"_s, u"meu CPF é [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("cpfFormattedWrongCheck", u"número 529.982.247-26"_s, standardRedactionCategories()),
        unchanged("cpfAllSameDigit", u"CPF 111.111.111-11"_s, standardRedactionCategories()),
        RedactionCase{"cpfPlainAfterCpf", u"CPF 52998224725"_s, u"CPF [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("cpfPlainWithoutContext", u"código 52998224725"_s,
                  {Category::nationalId, Category::paymentCard, Category::bankAccount}),
        RedactionCase{"ssnFormatted", u"SSN 234-56-7890"_s, u"SSN [ID]"_s, {{Category::nationalId, 1}}},
        RedactionCase{"ssnFormattedWithoutContext", u"it is 234-56-7890"_s, u"it is [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("ssnAreaZero", u"it is 000-56-7890"_s),
        unchanged("ssnArea666", u"it is 666-56-7890"_s),
        unchanged("ssnArea900s", u"it is 912-56-7890"_s),
        unchanged("ssnGroupZero", u"it is 234-00-7890"_s),
        unchanged("ssnSerialZero", u"it is 234-56-0000"_s),
        RedactionCase{"ssnSpacedWithContext", u"my social security is 234 56 7890"_s, u"my social security is [ID]"_s,
                      {{Category::nationalId, 1}}},
        RedactionCase{"ssnPlainSeguroSocial", u"SEGURO SOCIAL 234567890"_s, u"SEGURO SOCIAL [ID]"_s,
                      {{Category::nationalId, 1}}},
        unchanged("ssnSpacedWithoutContext", u"the code 234 56 7890"_s, {Category::nationalId}),
        RedactionCase{"rfcThirteen", u"RFC GODE561231GR8 fiscal"_s, u"RFC [ID] fiscal"_s, {{Category::nationalId, 1}}},
        RedactionCase{"rfcTwelve", u"empresa ABC680524P76"_s, u"empresa [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("rfcMonth13", u"RFC GODE561331GR8"_s),
        unchanged("rfcDay00", u"RFC GODE561200GR8"_s),
        RedactionCase{"curp", u"CURP GODE561231HDFRRN09"_s, u"CURP [ID]"_s, {{Category::nationalId, 1}}},
        unchanged("curpMonth13", u"CURP GODE561331HDFRRN09"_s),
        unchanged("nationalIdNotInPolicy", u"DNI 30.567.890"_s, {Category::health})));

INSTANTIATE_TEST_SUITE_P(
    CardsAndAccounts, DeterministicSensitiveDataRedactor_Rows,
    ::testing::Values(
        RedactionCase{"cardSpaces", u"card 4242 4242 4242 4242 ok"_s, u"card "_s + card + u" ok"_s,
                      {{Category::paymentCard, 1}}},
        RedactionCase{"cardHyphensSpanish", u"tarjeta 4242-4242-4242-4242"_s, u"tarjeta "_s + tarjeta,
                      {{Category::paymentCard, 1}}, spanish},
        RedactionCase{"cardFifteenDigits", u"amex 378282246310005"_s, u"amex [CARD \u2022\u20220005]"_s,
                      {{Category::paymentCard, 1}}},
        unchanged("cardLuhnFails", u"card 4242 4242 4242 4241"_s),
        unchanged("cardSixteenEqualDigits", u"card 0000 0000 0000 0000"_s),
        unchanged("cardAfterPlus", u"+4242424242424242"_s, {Category::paymentCard}),
        RedactionCase{"cbu", u"CBU 2850590940090418135201"_s, u"CBU [ACCOUNT]"_s, {{Category::bankAccount, 1}}},
        RedactionCase{"cbuSpanish", u"CBU 2850590940090418135201"_s, u"CBU [CUENTA]"_s, {{Category::bankAccount, 1}},
                      spanish},
        unchanged("cbuWrongSecondCheck", u"CBU 2850590940090418135202"_s, {Category::bankAccount}),
        unchanged("cbuWrongFirstCheck", u"CBU 2850590840090418135201"_s, {Category::bankAccount}),
        RedactionCase{"ibanSpaced", u"IBAN ES91 2100 0418 4502 0005 1332."_s, u"IBAN [ACCOUNT]."_s,
                      {{Category::bankAccount, 1}}},
        RedactionCase{"ibanThenShortWord", u"pay GB82 WEST 1234 5698 7654 32 ASAP"_s, u"pay [ACCOUNT] ASAP"_s,
                      {{Category::bankAccount, 1}}},
        unchanged("ibanWrongCheck", u"IBAN ES92 2100 0418 4502 0005 1332"_s, {Category::bankAccount})));

INSTANTIATE_TEST_SUITE_P(
    EmailAndTelephone, DeterministicSensitiveDataRedactor_Rows,
    ::testing::Values(
        RedactionCase{"email", u"write to ana.perez@example.com today"_s, u"write to [EMAIL] today"_s,
                      {{Category::email, 1}}},
        RedactionCase{"emailSpanish", u"escribí a ana@example.com.ar"_s, u"escribí a [EMAIL]"_s, {{Category::email, 1}},
                      spanish},
        unchanged("webLink", u"see https://example.com/page today"_s),
        unchanged("emailNotInPolicy", u"write to ana@example.com"_s, {Category::phone}),
        RedactionCase{"phoneInternational", u"call +54 11 4444-5555 now"_s, u"call [PHONE] now"_s,
                      {{Category::phone, 1}}},
        RedactionCase{"phoneInternationalSpanish", u"llamá al +54 11 4444-5555"_s, u"llamá al [TELÉFONO]"_s,
                      {{Category::phone, 1}}, spanish},
        RedactionCase{"phoneSeparatedGroups", u"my number is 415 555 2671"_s, u"my number is [PHONE]"_s,
                      {{Category::phone, 1}}},
        RedactionCase{"phoneBareAfterLlamame", u"llamame al 4155552671"_s, u"llamame al [PHONE]"_s,
                      {{Category::phone, 1}}},
        RedactionCase{"phoneBareAfterWhatsApp", u"WhatsApp 4155552671"_s, u"WhatsApp [PHONE]"_s, {{Category::phone, 1}}},
        unchanged("phoneBareWithoutContext", u"order 4155552671 shipped"_s, {Category::phone}),
        unchanged("dateIsoIsNoPhone", u"on 2024-05-12 we met"_s, {Category::phone}),
        unchanged("dateSlashesIsNoPhone", u"on 12/05/2024 we met"_s, {Category::phone}),
        RedactionCase{"separatedDigitsFailingIdentityChecksAreAPhone", u"CUIT 20-12345678-5"_s, u"CUIT [PHONE]"_s,
                      {{Category::phone, 1}}},
        unchanged("phoneNotInPolicy", u"call +54 11 4444-5555 now"_s, {Category::email})));

INSTANTIATE_TEST_SUITE_P(
    Health, DeterministicSensitiveDataRedactor_Rows,
    ::testing::Values(
        RedactionCase{"healthWord", u"tiene diabetes."_s, u"tiene [HEALTH INFO]."_s, {{Category::health, 1}}},
        RedactionCase{"healthSpanish", u"tiene diabetes."_s, u"tiene [DATO DE SALUD]."_s, {{Category::health, 1}},
                      spanish},
        RedactionCase{"healthWithoutAccent", u"sufre Depresion, dice"_s, u"sufre [HEALTH INFO], dice"_s,
                      {{Category::health, 1}}},
        RedactionCase{"healthUpperCase", u"le dio CANCER."_s, u"le dio [HEALTH INFO]."_s, {{Category::health, 1}}},
        RedactionCase{"healthPluralEs", u"dos tumores."_s, u"dos [HEALTH INFO]."_s, {{Category::health, 1}}},
        RedactionCase{"healthPluralS", u"two tumors."_s, u"two [HEALTH INFO]."_s, {{Category::health, 1}}},
        RedactionCase{"healthAcronym", u"es HIV, dijo"_s, u"es [HEALTH INFO], dijo"_s, {{Category::health, 1}}},
        unchanged("healthAcronymLowerCase", u"es hiv, dijo"_s),
        unchanged("healthTermStartsLongerWord", u"un marcador tumoral, dijo"_s),
        RedactionCase{"healthGrowsOverPreposition", u"tiene cáncer de mama."_s, u"tiene [HEALTH INFO]."_s,
                      {{Category::health, 1}}},
        RedactionCase{"healthNeverEndsInPreposition", u"tiene cáncer de."_s, u"tiene [HEALTH INFO] de."_s,
                      {{Category::health, 1}}},
        RedactionCase{"healthAbsorbsAtMostFourWords", u"cancer lung liver bone brain skin"_s, u"[HEALTH INFO] skin"_s,
                      {{Category::health, 1}}},
        RedactionCase{"healthStopsAtComma", u"diabetes, insulina."_s, u"[HEALTH INFO], [HEALTH INFO]."_s,
                      {{Category::health, 2}}},
        RedactionCase{"healthStopsAtFunctionWord", u"tiene asma y sigue."_s, u"tiene [HEALTH INFO] y sigue."_s,
                      {{Category::health, 1}}},
        RedactionCase{"healthTwoWordTerm", u"bipolar   disorder runs."_s, u"[HEALTH INFO]."_s, {{Category::health, 1}}},
        unchanged("healthNotInPolicy", u"tiene diabetes."_s, {Category::nationalId})));

INSTANTIATE_TEST_SUITE_P(
    Overlaps, DeterministicSensitiveDataRedactor_Rows,
    ::testing::Values(
        RedactionCase{"identifierWinsOverPhone", u"DNI 30.567.890"_s, u"DNI [ID]"_s, {{Category::nationalId, 1}}},
        RedactionCase{"countsPerCategory",
                      u"cards 4242 4242 4242 4242 and 5555 5555 5555 4444, mail ana@example.com"_s,
                      u"cards "_s + card + u" and [CARD \u2022\u20224444], mail [EMAIL]"_s,
                      {{Category::paymentCard, 2}, {Category::email, 1}}},
        unchanged("emptyPolicy", u"DNI 30.567.890 y ana@example.com"_s, {}),
        unchanged("emptyText", QString()),
        unchanged("nothingFound", u"una reunión tranquila sobre el presupuesto"_s)));

TEST(DeterministicSensitiveDataRedactor_Threads, OneInstanceServesManyThreadsAlike)
{
    // Given
    const QString text = u"DNI 30.567.890, tarjeta 4242 4242 4242 4242, cáncer de mama"_s;
    const RedactionResult expected = redactor().redact(text, RedactionPolicy{everyCategory}, spanish);

    // When
    std::vector<std::thread> threads;
    std::vector<RedactionResult> results(4);
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = redactor().redact(text, RedactionPolicy{everyCategory}, spanish); });
    for (std::thread& thread : threads)
        thread.join();

    // Then
    for (const RedactionResult& result : results) {
        EXPECT_EQ(result.text, expected.text);
        EXPECT_EQ(result.counts, expected.counts);
    }
    EXPECT_EQ(expected.text.toStdString(), "DNI [DNI], tarjeta " + tarjeta.toStdString() + ", [DATO DE SALUD]");
}

} // namespace
} // namespace tessaro
