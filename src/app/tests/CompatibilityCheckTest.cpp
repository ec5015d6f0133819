#include "ai/LanguageModels.h"
#include "app/CompatibilityCheck.h"
#include "app/internal/LanguageModelIntelligenceStatus.h"
#include "app/view/CompatibilityViewModel.h"
#include "doubles/FixedIntelligenceStatus.h"
#include "doubles/SystemFixture.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using CompatibilityCheck::Reason;
using CompatibilityCheck::Screen;

enum class Processor { x86WithAvx2, x86WithoutAvx2, arm64, x86_32 };

struct EvaluationCase {
    const char* name;
    Processor processor;
    IntelligenceStatus status;
    Screen expected;
};

class CompatibilityCheck_Evaluate : public ::testing::TestWithParam<EvaluationCase> {
protected:
    SystemInformation systemWith(Processor processor)
    {
        switch (processor) {
        case Processor::x86WithAvx2:
            m_machine.writeCpuinfo(testing::kCpuinfoWithAvx2);
            return m_machine.system(u"x86_64"_s);
        case Processor::x86WithoutAvx2:
            m_machine.writeCpuinfo(testing::kCpuinfoWithoutAvx2);
            return m_machine.system(u"x86_64"_s);
        case Processor::arm64:
            m_machine.writeCpuinfo("processor\t: 0\nFeatures\t: fp asimd aes\n");
            return m_machine.system(u"arm64"_s);
        case Processor::x86_32:
            m_machine.writeCpuinfo(testing::kCpuinfoWithAvx2);
            return m_machine.system(u"i386"_s);
        }
        Q_UNREACHABLE();
    }

    testing::SystemFixture m_machine;
};

TEST_P(CompatibilityCheck_Evaluate, DecidesTheScreen)
{
    // Given
    const EvaluationCase& row = GetParam();
    const SystemInformation system = systemWith(row.processor);
    testing::FixedIntelligenceStatus intelligence(row.status);

    // When
    const Screen screen = CompatibilityCheck::evaluate(system, intelligence);

    // Then the result is the expected one and the model was asked even when the processor decided
    EXPECT_EQ(screen, row.expected);
    EXPECT_EQ(intelligence.reads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ProcessorTimesModelStatus, CompatibilityCheck_Evaluate,
    ::testing::Values(
        EvaluationCase{"avx2_ready", Processor::x86WithAvx2, IntelligenceStatus::ready(), Screen::compatible()},
        EvaluationCase{"avx2_noModelInstalled", Processor::x86WithAvx2, IntelligenceStatus::notEnabled(),
                       Screen::compatible()},
        EvaluationCase{"avx2_modelDownloading", Processor::x86WithAvx2, IntelligenceStatus::modelDownloading(),
                       Screen::compatible()},
        EvaluationCase{"avx2_unknown", Processor::x86WithAvx2, IntelligenceStatus::unknown(u"sin motivo"_s),
                       Screen::compatible()},
        EvaluationCase{"avx2_deviceNotEligible", Processor::x86WithAvx2, IntelligenceStatus::deviceNotEligible(),
                       Screen::unsupported(Reason::deviceNotEligible)},
        EvaluationCase{"arm64_ready", Processor::arm64, IntelligenceStatus::ready(), Screen::compatible()},
        EvaluationCase{"arm64_noModelInstalled", Processor::arm64, IntelligenceStatus::notEnabled(),
                       Screen::compatible()},
        EvaluationCase{"arm64_deviceNotEligible", Processor::arm64, IntelligenceStatus::deviceNotEligible(),
                       Screen::unsupported(Reason::deviceNotEligible)},
        EvaluationCase{"noAvx2_ready", Processor::x86WithoutAvx2, IntelligenceStatus::ready(),
                       Screen::unsupported(Reason::intelMac)},
        EvaluationCase{"noAvx2_deviceNotEligible", Processor::x86WithoutAvx2, IntelligenceStatus::deviceNotEligible(),
                       Screen::unsupported(Reason::intelMac)},
        EvaluationCase{"noAvx2_noModelInstalled", Processor::x86WithoutAvx2, IntelligenceStatus::notEnabled(),
                       Screen::unsupported(Reason::intelMac)},
        EvaluationCase{"x86_32_ready", Processor::x86_32, IntelligenceStatus::ready(),
                       Screen::unsupported(Reason::intelMac)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompatibilityCheck_Screen, EqualsOnlyTheSameCaseWithTheSameReason)
{
    EXPECT_EQ(Screen::resolvable(Reason::modelDownloading), Screen::resolvable(Reason::modelDownloading));
    EXPECT_NE(Screen::resolvable(Reason::modelDownloading), Screen::resolvable(Reason::intelligenceNotEnabled));
    EXPECT_NE(Screen::resolvable(Reason::deviceNotEligible), Screen::unsupported(Reason::deviceNotEligible));
    EXPECT_EQ(Screen::compatible(), Screen::compatible());
    EXPECT_NE(Screen::compatible(), Screen::unsupported(Reason::intelMac));
}

TEST(CompatibilityCheck_LanguageModel, NoInstalledModelNeverLocksTheUserOut)
{
    // Given a supported processor and this build's language model, which is not installed
    testing::SystemFixture machine;
    machine.writeCpuinfo(testing::kCpuinfoWithAvx2);
    int settingsOpened = 0;
    QTemporaryDir models;
    ASSERT_TRUE(models.isValid());
    QSettings defaults;
    const QList<LanguageModelEntry> catalogue = defaultLanguageModels(defaults);
    const LanguageModelAvailability availability(
        catalogue, languageModelStore(languageModelFiles(catalogue, LanguageModelKind::textGeneration), models.path()),
        machine.system().processorSupported(), [] { return false; });
    LanguageModelIntelligenceStatus intelligence(availability, defaults, [&] { ++settingsOpened; });

    // When
    const Screen screen = CompatibilityCheck::evaluate(machine.system(), intelligence);
    intelligence.openSystemSettings();

    // Then the model reports "not enabled", the gate lets the user in, and settings open our own section
    EXPECT_EQ(intelligence.current(), IntelligenceStatus::notEnabled());
    EXPECT_EQ(screen, Screen::compatible());
    EXPECT_EQ(settingsOpened, 1);
}

struct ScreenCase {
    const char* name;
    Screen screen;
    QString symbol;
    QString title;
    QString explanation;
    bool settingsActions;
    bool supportAction;
};

const QString kTurnOnExplanation =
    u"Velmora Teams needs On-device AI. Turn it on in Settings → On-device AI, then try again."_s;

class CompatibilityViewModel_Shows : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CompatibilityViewModel_Shows, TheTextsSymbolAndButtonsOfTheScreen)
{
    // Given
    const ScreenCase& row = GetParam();
    testing::FixedIntelligenceStatus intelligence;

    // When
    CompatibilityViewModel model([&] { return row.screen; }, intelligence, [](const QUrl&) { return true; });

    // Then
    EXPECT_EQ(model.symbol(), row.symbol);
    EXPECT_EQ(model.title(), row.title);
    EXPECT_EQ(model.explanation(), row.explanation);
    EXPECT_EQ(model.showsSettingsActions(), row.settingsActions);
    EXPECT_EQ(model.showsSupportAction(), row.supportAction);
    EXPECT_EQ(model.compatible(), row.screen == Screen::compatible());
    EXPECT_EQ(model.notice(),
              u"Velmora Teams is for teams on Linux. It requires a 64-bit processor with AVX2 or a 64-bit ARM "
              "processor, and On-device AI."_s);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, CompatibilityViewModel_Shows,
    ::testing::Values(
        ScreenCase{"processorUnsupported", Screen::unsupported(Reason::intelMac), u"xmark.octagon"_s,
                   u"This computer isn't compatible"_s,
                   u"Velmora Teams requires a 64-bit processor with AVX2 or a 64-bit ARM processor. This computer's "
                   "processor can't run it."_s,
                   false, true},
        ScreenCase{"deviceNotEligible", Screen::unsupported(Reason::deviceNotEligible), u"xmark.octagon"_s,
                   u"This computer isn't compatible"_s,
                   u"This computer can't run On-device AI, which Velmora Teams needs to transcribe and summarize on "
                   "your computer."_s,
                   false, true},
        ScreenCase{"notEnabled", Screen::resolvable(Reason::intelligenceNotEnabled), u"sparkles"_s,
                   u"Turn on On-device AI"_s, kTurnOnExplanation, true, false},
        ScreenCase{"unknownLooksLikeNotEnabled", Screen::resolvable(Reason::intelligenceUnknown), u"sparkles"_s,
                   u"Turn on On-device AI"_s, kTurnOnExplanation, true, false},
        ScreenCase{"modelDownloading", Screen::resolvable(Reason::modelDownloading), u"sparkles"_s,
                   u"Turn on On-device AI"_s,
                   u"On-device AI is still downloading its model. Keep your computer connected and try again in a few "
                   "minutes."_s,
                   true, false},
        ScreenCase{"compatible", Screen::compatible(), u"sparkles"_s, u"Your computer is ready"_s, QString(), false,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

class CompatibilityViewModelTest : public ::testing::Test {
protected:
    testing::FixedIntelligenceStatus m_intelligence;
    Screen m_next = Screen::resolvable(Reason::modelDownloading);
    int m_evaluations = 0;
    QList<QUrl> m_opened;
    CompatibilityViewModel m_model{[this] {
                                       ++m_evaluations;
                                       return m_next;
                                   },
                                   m_intelligence, [this](const QUrl& url) {
                                       m_opened << url;
                                       return true;
                                   }};
};

TEST_F(CompatibilityViewModelTest, Retry_LeavesTheGateWhenTheComputerNowQualifies)
{
    // Given the gate shows a model still downloading
    ASSERT_EQ(m_evaluations, 1);
    QSignalSpy compatibleChanged(&m_model, &CompatibilityViewModel::compatibleChanged);
    QSignalSpy titleChanged(&m_model, &CompatibilityViewModel::titleChanged);

    // When the download finished and the user tries again
    m_next = Screen::compatible();
    m_model.retry();

    // Then the computer is evaluated again and the gate reports it is compatible
    EXPECT_EQ(m_evaluations, 2);
    EXPECT_EQ(m_model.screen(), Screen::compatible());
    EXPECT_TRUE(m_model.compatible());
    EXPECT_EQ(compatibleChanged.count(), 1);
    EXPECT_EQ(titleChanged.count(), 1);
}

TEST_F(CompatibilityViewModelTest, Retry_NotifiesNothingWhenTheScreenStaysTheSame)
{
    // Given
    QSignalSpy compatibleChanged(&m_model, &CompatibilityViewModel::compatibleChanged);
    QSignalSpy explanationChanged(&m_model, &CompatibilityViewModel::explanationChanged);

    // When
    m_model.retry();

    // Then
    EXPECT_EQ(m_evaluations, 2);
    EXPECT_EQ(compatibleChanged.count(), 0);
    EXPECT_EQ(explanationChanged.count(), 0);
}

TEST_F(CompatibilityViewModelTest, Actions_OpenTheModelSettingsAndTheSupportPage)
{
    // When
    m_model.openSettings();
    m_model.openSupport();

    // Then
    EXPECT_EQ(m_intelligence.settingsOpened, 1);
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl(u"https://velmora.app/support"_s)});
}

} // namespace
} // namespace tessaro
