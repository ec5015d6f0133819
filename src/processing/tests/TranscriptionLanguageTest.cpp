#include "processing/internal/TranscriptionLanguage.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const SpeechLocale kDevice = SpeechLocale::fromIdentifier(u"en-US"_s);

struct PlanRow {
    const char* name;
    std::optional<QString> meetingLanguage;
    std::optional<QString> sourceRaw;
    std::optional<QString> setting;             ///< "transcriptionLanguage"; none: absent
    std::optional<QString> spanishVariant;      ///< "transcriptionVariant.es"; none: absent
    std::optional<QString> expectedLocale;      ///< none: detection
    std::optional<QString> expectedSettingLanguage;
};

class TranscriptionLanguage_Plan : public ::testing::TestWithParam<PlanRow> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_defaults = std::make_unique<QSettings>(m_folder.filePath(u"defaults.ini"_s), QSettings::IniFormat);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<QSettings> m_defaults;
};

TEST_P(TranscriptionLanguage_Plan, SettlesWhatIsKnownBeforeListening)
{
    // Given a meeting and the user's settings
    const PlanRow& row = GetParam();
    Meeting meeting;
    meeting.language = row.meetingLanguage;
    meeting.languageSourceRaw = row.sourceRaw;
    if (row.setting)
        m_defaults->setValue(u"transcriptionLanguage"_s, *row.setting);
    if (row.spanishVariant)
        m_defaults->setValue(u"transcriptionVariant.es"_s, *row.spanishVariant);

    // When the language is planned
    const auto plan = TranscriptionLanguage::plan(meeting, *m_defaults, kDevice);

    // Then the locale is settled, or left to detection, and the setting's language is the one to store
    EXPECT_EQ(plan.locale ? std::optional(plan.locale->identifier()) : std::nullopt, row.expectedLocale);
    EXPECT_EQ(plan.settingLanguage, row.expectedSettingLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptionLanguage_Plan,
    ::testing::Values(
        PlanRow{"MeetingLanguageWithRegionIsKept", u"es-MX"_s, {}, u"de-DE"_s, u"es-ES"_s, u"es-MX"_s, {}},
        PlanRow{"MeetingLanguageWithoutRegionTakesTheSavedVariant", u"es"_s, {}, {}, u"es-CL"_s, u"es-CL"_s, {}},
        PlanRow{"MeetingLanguageWithoutRegionOrVariantTakesTheDefault", u"es"_s, {}, {}, {}, u"es-ES"_s, {}},
        PlanRow{"MeetingLanguageOutsideTheCatalogueIsUsedExactly", u"pl-PL"_s, {}, {}, {}, u"pl-PL"_s, {}},
        PlanRow{"MeetingLanguageWinsOverARequestedDetection", u"fr-CA"_s, u"detectionRequested"_s, {}, {},
                u"fr-CA"_s, {}},
        PlanRow{"RequestedDetectionWinsOverAFixedSetting", {}, u"detectionRequested"_s, u"de-DE"_s, {}, {}, {}},
        PlanRow{"FixedSettingIsStored", {}, {}, u"de-AT"_s, {}, u"de-AT"_s, u"de-AT"_s},
        PlanRow{"FixedSettingWithoutRegionTakesTheCatalogueDefault", {}, {}, u"fr"_s, {}, u"fr-FR"_s, u"fr-FR"_s},
        PlanRow{"ClearedDetectedLanguageFollowsTheSetting", {}, u"detected"_s, u"it-IT"_s, {}, u"it-IT"_s, u"it-IT"_s},
        PlanRow{"UnknownSourceFollowsTheSetting", {}, u"somethingElse"_s, u"it-IT"_s, {}, u"it-IT"_s, u"it-IT"_s},
        PlanRow{"AbsentSettingDetects", {}, {}, {}, {}, {}, {}},
        PlanRow{"AutomaticSettingDetects", {}, {}, u"auto"_s, {}, {}, {}},
        PlanRow{"SettingOutsideTheCatalogueDetects", {}, {}, u"pl-PL"_s, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountRow {
    int maximumReserved;
    int expected;
};

class TranscriptionLanguage_CandidateCount : public ::testing::TestWithParam<CountRow> {};

TEST_P(TranscriptionLanguage_CandidateCount, StaysBetweenTwoAndSix)
{
    EXPECT_EQ(TranscriptionLanguage::candidateCount(GetParam().maximumReserved), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TranscriptionLanguage_CandidateCount,
                         ::testing::Values(CountRow{-1, 2}, CountRow{0, 2}, CountRow{1, 2}, CountRow{2, 2},
                                           CountRow{3, 3}, CountRow{6, 6}, CountRow{7, 6}, CountRow{10, 6}),
                         [](const auto& info) {
                             const int reserved = info.param.maximumReserved;
                             return "Reserved" + (reserved < 0 ? "Minus" + std::to_string(-reserved) : std::to_string(reserved));
                         });

TEST(TranscriptionLanguage_Store, WritesTheLanguageItsSourceAndTheTime)
{
    // Given a meeting whose detection was requested
    Meeting meeting;
    meeting.setLanguageSource(LanguageSource::detectionRequested);
    const QDateTime now(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

    // When a detected language is stored
    TranscriptionLanguage::store(meeting, u"es-ES"_s, LanguageSource::detected, now);

    // Then the meeting carries it with its source and time
    EXPECT_EQ(meeting.language, u"es-ES"_s);
    EXPECT_EQ(meeting.languageSource(), LanguageSource::detected);
    EXPECT_EQ(meeting.updatedAt, now);

    // And a language fixed by the setting carries no source
    TranscriptionLanguage::store(meeting, u"de-DE"_s, std::nullopt, now);
    EXPECT_EQ(meeting.languageSourceRaw, std::nullopt);
}

} // namespace
} // namespace tessaro
