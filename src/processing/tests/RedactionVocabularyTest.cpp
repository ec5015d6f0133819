#include "processing/redaction/RedactionCategory.h"
#include "processing/redaction/RedactionMarkerLanguage.h"
#include "processing/redaction/RedactionPolicy.h"
#include "processing/redaction/RedactionSettings.h"
#include "processing/tests/doubles/MockSensitiveDataRedactor.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Category = RedactionCategory;
using CategorySet = std::set<RedactionCategory>;

const CategorySet& standard()
{
    return standardRedactionCategories();
}

// Settings JSON

struct SettingsDecodingCase {
    std::string name;
    QByteArray json;
    bool enabled;
    CategorySet categories;
};

void PrintTo(const SettingsDecodingCase& row, std::ostream* out)
{
    *out << row.name;
}

class RedactionSettings_Decoding : public ::testing::TestWithParam<SettingsDecodingCase> {};

TEST_P(RedactionSettings_Decoding, ReadsEachKeyOnItsOwn)
{
    // Given
    const SettingsDecodingCase& row = GetParam();

    // When
    const auto settings = RedactionSettings::fromJson(QJsonDocument::fromJson(row.json).object());

    // Then
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->enabled, row.enabled);
    EXPECT_EQ(settings->categories, row.categories);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RedactionSettings_Decoding,
    ::testing::Values(
        SettingsDecodingCase{"emptyObject", "{}", true, standard()},
        SettingsDecodingCase{"mistypedKeys", R"({"enabled": "no", "categories": "email"})", true, standard()},
        SettingsDecodingCase{"nullKeys", R"({"enabled": null, "categories": null})", true, standard()},
        SettingsDecodingCase{"knownAndUnknown", R"({"enabled": false, "categories": ["email", "passport"]})", false,
                             {Category::email}},
        SettingsDecodingCase{"onlyUnknown", R"({"categories": ["passport"]})", true, {}},
        SettingsDecodingCase{"emptyArray", R"({"categories": []})", true, {}},
        SettingsDecodingCase{"duplicates", R"({"categories": ["phone", "phone"]})", true, {Category::phone}},
        SettingsDecodingCase{"arrayWithNonString", R"({"categories": ["phone", 3]})", true, standard()}));

TEST(RedactionSettings_Json, EncodesSortedRawValuesAndRejectsNonObjects)
{
    // Given
    const RedactionSettings settings{true, {Category::phone, Category::email}};

    // When
    const QByteArray json = QJsonDocument(settings.toJson()).toJson(QJsonDocument::Compact);

    // Then
    EXPECT_EQ(json.toStdString(), R"({"categories":["email","phone"],"enabled":true})");
    EXPECT_EQ(RedactionSettings::fromJson(settings.toJson()), settings);
    EXPECT_FALSE(RedactionSettings::fromJson(QJsonValue(u"redaction"_s)).has_value());
    EXPECT_FALSE(RedactionSettings::fromJson(QJsonValue(QJsonArray())).has_value());
}

// Effective categories

struct EffectiveCase {
    std::string name;
    std::optional<RedactionSettings> settings;
    bool forced;
    CategorySet expected;
};

void PrintTo(const EffectiveCase& row, std::ostream* out)
{
    *out << row.name;
}

class RedactionPolicy_Effective : public ::testing::TestWithParam<EffectiveCase> {};

TEST_P(RedactionPolicy_Effective, ForcedRedactionCannotBeSwitchedOff)
{
    EXPECT_EQ(RedactionPolicy::effectiveCategories(GetParam().settings, GetParam().forced), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RedactionPolicy_Effective,
    ::testing::Values(EffectiveCase{"noSettingsNotForced", std::nullopt, false, standard()},
                    EffectiveCase{"noSettingsForced", std::nullopt, true, standard()},
                    EffectiveCase{"disabledEmailNotForced", RedactionSettings{false, {Category::email}}, false, {}},
                    EffectiveCase{"disabledEmailForced", RedactionSettings{false, {Category::email}}, true,
                                  {Category::email}},
                    EffectiveCase{"enabledEmptyNotForced", RedactionSettings{true, {}}, false, {}},
                    EffectiveCase{"enabledEmptyForced", RedactionSettings{true, {}}, true, standard()},
                    EffectiveCase{"enabledPhoneNotForced", RedactionSettings{true, {Category::phone}}, false,
                                  {Category::phone}}));

// Marker language

struct LanguageCase {
    std::optional<QString> code;
    RedactionMarkerLanguage expected;
};

void PrintTo(const LanguageCase& row, std::ostream* out)
{
    *out << (row.code ? "\"" + row.code->toStdString() + "\"" : std::string("none"));
}

class RedactionMarkerLanguage_Codes : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(RedactionMarkerLanguage_Codes, SpanishOnlyForFirstPartEs)
{
    EXPECT_EQ(redactionMarkerLanguage(GetParam().code), GetParam().expected);
}




INSTANTIATE_TEST_SUITE_P(Rows, RedactionMarkerLanguage_Codes,
                         ::testing::Values(LanguageCase{u"es"_s, RedactionMarkerLanguage::spanish}, LanguageCase{u"ES"_s, RedactionMarkerLanguage::spanish},
                                         LanguageCase{u"es-MX"_s, RedactionMarkerLanguage::spanish}, LanguageCase{u"es_419"_s, RedactionMarkerLanguage::spanish},
                                         LanguageCase{u"-es"_s, RedactionMarkerLanguage::spanish}, LanguageCase{u"pt-BR"_s, RedactionMarkerLanguage::english},
                                         LanguageCase{u"eses"_s, RedactionMarkerLanguage::english}, LanguageCase{u""_s, RedactionMarkerLanguage::english},
                                         LanguageCase{std::nullopt, RedactionMarkerLanguage::english}));

TEST(RedactionMarkerLanguage_Subtags, SplitsAtEverySeparatorWithoutEmptyParts)
{
    EXPECT_EQ(languageSubtags(u"es--AR"_s), (QStringList{u"es"_s, u"AR"_s}));
    EXPECT_EQ(languageSubtags(u"zh_Hant-TW"_s), (QStringList{u"zh"_s, u"Hant"_s, u"TW"_s}));
    EXPECT_TRUE(languageSubtags(u""_s).isEmpty());
    EXPECT_TRUE(languageSubtags(u"_"_s).isEmpty());
}

// Categories and placeholders

TEST(RedactionCategory_Placeholders, BothLanguagesAndCardDigits)
{
    EXPECT_EQ(redactionPlaceholder(Category::paymentCard, RedactionMarkerLanguage::spanish, u"4242"_s), u"[TARJETA \u2022\u20224242]"_s);
    EXPECT_EQ(redactionPlaceholder(Category::paymentCard, RedactionMarkerLanguage::spanish), u"[TARJETA]"_s);
    EXPECT_EQ(redactionPlaceholder(Category::paymentCard, RedactionMarkerLanguage::english, u"4242"_s), u"[CARD \u2022\u20224242]"_s);
    EXPECT_EQ(redactionPlaceholder(Category::nationalId, RedactionMarkerLanguage::english, u"4242"_s), u"[ID]"_s);
    const std::vector<std::tuple<Category, QString, QString>> table{
        {Category::nationalId, u"[ID]"_s, u"[DNI]"_s},
        {Category::paymentCard, u"[CARD]"_s, u"[TARJETA]"_s},
        {Category::bankAccount, u"[ACCOUNT]"_s, u"[CUENTA]"_s},
        {Category::health, u"[HEALTH INFO]"_s, u"[DATO DE SALUD]"_s},
        {Category::email, u"[EMAIL]"_s, u"[EMAIL]"_s},
        {Category::phone, u"[PHONE]"_s, u"[TELÉFONO]"_s},
    };
    for (const auto& [category, inEnglish, inSpanish] : table) {
        EXPECT_EQ(redactionPlaceholder(category, RedactionMarkerLanguage::english), inEnglish) << rawValue(category).toStdString();
        EXPECT_EQ(redactionPlaceholder(category, RedactionMarkerLanguage::spanish), inSpanish) << rawValue(category).toStdString();
    }
}

TEST(RedactionCategory_RawValues, RoundTripInDeclarationOrder)
{
    QStringList raw;
    for (Category category : allCases<Category>()) {
        raw << rawValue(category);
        EXPECT_EQ(fromRawValue<Category>(rawValue(category)), category);
    }
    EXPECT_EQ(raw, (QStringList{u"national_id"_s, u"payment_card"_s, u"bank_account"_s, u"health"_s, u"email"_s,
                                u"phone"_s}));
    EXPECT_FALSE(fromRawValue<Category>(u"passport"_s).has_value());
    EXPECT_EQ(standard(), (CategorySet{Category::nationalId, Category::paymentCard, Category::bankAccount,
                                       Category::health}));
}

TEST(RedactionCategory_Total, SumsCounts)
{
    EXPECT_EQ(totalRedactions({}), 0);
    EXPECT_EQ(totalRedactions({{Category::email, 2}, {Category::phone, 3}}), 5);
}

// The scripted redactor

TEST(MockSensitiveDataRedactor_Redact, ReplacesLiteralsOfThePolicyAndCountsCalls)
{
    // Given
    const MockSensitiveDataRedactor redactor({{u"Ana"_s, Category::nationalId}, {u""_s, Category::nationalId}});

    // When
    const RedactionResult redacted = redactor.redact(u"Ana y Ana"_s, RedactionPolicy{{Category::nationalId}}, RedactionMarkerLanguage::english);
    const RedactionResult untouched = redactor.redact(u"Ana y Ana"_s, RedactionPolicy{{Category::email}}, RedactionMarkerLanguage::english);
    const RedactionResult emptyPolicy = redactor.redact(u"Ana"_s, RedactionPolicy::none(), RedactionMarkerLanguage::english);

    // Then
    EXPECT_EQ(redacted.text, u"[ID] y [ID]"_s);
    EXPECT_EQ(redacted.counts, (RedactionCounts{{Category::nationalId, 2}}));
    EXPECT_EQ(untouched.text, u"Ana y Ana"_s);
    EXPECT_TRUE(untouched.counts.empty());
    EXPECT_EQ(emptyPolicy.text, u"Ana"_s);
    EXPECT_EQ(redactor.callCount(), 3);
}

} // namespace
} // namespace tessaro
