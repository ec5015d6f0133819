#include "mcp/internal/MinutesLabels.h"

#include "store/Meeting.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct LocalisationCase {
    const char* name;
    std::optional<QString> minutesLanguage;
    QString localisation;
};

class MinutesLocalisationOfLanguage : public ::testing::TestWithParam<LocalisationCase> {};

TEST_P(MinutesLocalisationOfLanguage, PicksALocalisationOfTheSameLanguageElseEnglish)
{
    EXPECT_EQ(minutesLocalisation(GetParam().minutesLanguage), GetParam().localisation);
}

INSTANTIATE_TEST_SUITE_P(Rows, MinutesLocalisationOfLanguage,
                         ::testing::Values(LocalisationCase{"None", std::nullopt, u"en"_s},
                                           LocalisationCase{"Spanish", u"es"_s, u"es"_s},
                                           LocalisationCase{"SpanishOfMexico", u"es-MX"_s, u"es"_s},
                                           LocalisationCase{"Underscored", u"pt_BR"_s, u"pt"_s},
                                           LocalisationCase{"GermanOfAustria", u"de-AT"_s, u"de"_s},
                                           LocalisationCase{"FrenchCanadian", u"fr-CA"_s, u"fr"_s},
                                           LocalisationCase{"Japanese_HasNone", u"ja"_s, u"en"_s},
                                           LocalisationCase{"NoLanguageCode", u"123"_s, u"en"_s},
                                           LocalisationCase{"Empty", u""_s, u"en"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MinutesLabels_Localisations, EachHoldsEveryKeyOfTheEnglishTable)
{
    // Given the English table's keys, read from its document labels
    const auto localisations = minutesLocalisations();
    ASSERT_TRUE(localisations.contains(u"en"_s));
    ASSERT_TRUE(localisations.contains(u"es"_s));
    const QStringList keys{u"value.untitled"_s, u"label.date"_s, u"value.languages"_s, u"heading.followUps"_s,
                           u"value.minutesNotReady"_s, u"status.processingAI"_s, u"marker.important"_s,
                           u"followUp.deadline"_s};
    for (const auto& identifier : localisations) {
        // Then every localisation has its own text for each of them
        MinutesLabels labels;
        labels.preferred = localisationBundle(identifier);
        ASSERT_TRUE(labels.preferred) << identifier.toStdString();
        for (const auto& key : keys)
            EXPECT_NE(labels.label(key), key) << identifier.toStdString() << " " << key.toStdString();
    }
}

TEST(MinutesLabels_Label, FallsBackToEnglishThenToTheKey)
{
    // Given the Spanish labels over the English ones
    MinutesLabels labels;
    labels.preferred = localisationBundle(u"es"_s);
    labels.english = localisationBundle(u"en"_s);

    EXPECT_EQ(labels.label(u"heading.tasks"_s), u"Tareas"_s);
    EXPECT_EQ(labels.label(u"no.such.key"_s), u"no.such.key"_s);

    // When only English is there
    labels.preferred = nullptr;
    EXPECT_EQ(labels.label(u"heading.tasks"_s), u"Tasks"_s);

    // When no table is there at all, the keys show
    labels.english = nullptr;
    EXPECT_EQ(labels.label(u"heading.tasks"_s), u"heading.tasks"_s);
    EXPECT_FALSE(localisationBundle(u"xx"_s));
}

TEST(MinutesLabels_Make, FollowsTheMeetingsMinutesLanguage)
{
    Meeting meeting;
    const auto english = MinutesLabels::make(meeting);
    EXPECT_EQ(english.languageIdentifier, u"en"_s);
    EXPECT_FALSE(english.isLocalised);
    EXPECT_EQ(english.label(u"label.owner"_s), u"owner"_s);

    meeting.minutesLanguage = u"es-ES"_s;
    const auto spanish = MinutesLabels::make(meeting);
    EXPECT_EQ(spanish.languageIdentifier, u"es"_s);
    EXPECT_TRUE(spanish.isLocalised);
    EXPECT_EQ(spanish.label(u"label.owner"_s), u"responsable"_s);

    const auto listed = MinutesLabels::englishOnly();
    EXPECT_EQ(listed.label(u"label.due"_s), u"due"_s);
}

TEST(MinutesLabels_DisplayDate, JoinsDateAndTimeInTheLabelsLanguage)
{
    const QDateTime date(QDate(2025, 3, 14), QTime(11, 5));
    Meeting meeting;
    meeting.minutesLanguage = u"es"_s;
    const QString spanish = MinutesLabels::make(meeting).displayDate(date, meeting.minutesLanguage);
    EXPECT_TRUE(spanish.startsWith(u"14 de mar de 2025, 11:05 ("_s)) << spanish.toStdString();

    meeting.minutesLanguage = u"de"_s;
    const QString german = MinutesLabels::make(meeting).displayDate(date, meeting.minutesLanguage);
    EXPECT_TRUE(german.contains(u"2025 um 11:05 ("_s)) << german.toStdString();

    const QString english = MinutesLabels::englishOnly().displayDate(date, u"en"_s);
    EXPECT_TRUE(english.startsWith(u"Mar 14, 2025 at 11:05 AM ("_s)) << english.toStdString();
}

TEST(MinutesLabels_Languages, NamesBothLanguagesInTheLabelsLanguage)
{
    MinutesLabels spanish;
    spanish.languageIdentifier = u"es"_s;
    spanish.preferred = localisationBundle(u"es"_s);
    EXPECT_EQ(spanish.languagesValue(u"en-US"_s, u"es"_s), u"transcripción en inglés, acta en español"_s);

    MinutesLabels english;
    english.english = localisationBundle(u"en"_s);
    EXPECT_EQ(english.languagesValue(u"de"_s, u"pt-BR"_s), u"transcript in German, minutes in Portuguese"_s);

    // A language without a known name reads as its code
    EXPECT_EQ(languageDisplayName(u"qqq"_s, u"en"_s), u"qqq"_s);
}

} // namespace
} // namespace tessaro
