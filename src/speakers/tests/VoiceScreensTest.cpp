#include "platform/testing/ScreenTesting.h"
#include "speakers/VoiceProfileStore.h"
#include "speakers/tests/doubles/ManualTicks.h"
#include "speakers/tests/doubles/ScriptedVoiceSampleRecorder.h"
#include "speakers/view/VoiceEnrollmentModel.h"
#include "speakers/view/VoiceRecognitionModel.h"
#include "speakers/view/WhoSpokeModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const SpeakerEmbeddingKind acoustic = SpeakerEmbeddingKind::acoustic(1);

/// The base of the three screens' tests: an engine with the speakers' module, warnings recorded.
class VoiceScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(m_folder.isValid());
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    void show(const QByteArray& qml, const QString& appearance, QVariantMap properties, QSize size)
    {
        testing::setAppearance(m_engine, appearance);
        auto shown = testing::showScreen(m_engine, qml, QUrl(u"qrc:/Tessaro/Speakers/tests/Pane.qml"_s),
                                         std::move(properties), size);
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_TRUE(m_root);
    }

    /// Saves a picture of the window as "<name>.png" and checks it is a drawn screen whose texts
    /// read clearly; with a modal popup open only the popup's texts are measured, the rest is dimmed.
    void screenshot(const QString& name, bool modalOpen = false)
    {
        QCoreApplication::processEvents();
        const QImage image = m_window->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(testing::distinctColours(image), 30) << name.toStdString();
        const QString file = QDir(testing::screenshotFolder()).filePath(name + u".png"_s);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        QQuickItem* measured = modalOpen ? testing::overlayItem(*m_window) : m_root.get();
        EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, measured), 3.0), QString())
            << name.toStdString();
    }

    void expectNoWarnings()
    {
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// Who spoke

const QByteArray whoSpokePane = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Speakers

Item {
    id: pane
    required property WhoSpokeModel model
    WindowAurora { anchors.fill: parent }
    WhoSpokeCard {
        x: 24; y: 24
        width: pane.width - 48
        model: pane.model
    }
}
)";

struct WhoSpokeCase {
    const char* name;
    const char* appearance;
    bool threeSpeakers;
    int width;
};

class WhoSpokeScreenTest : public VoiceScreenTest, public ::testing::WithParamInterface<WhoSpokeCase> {};

TEST_P(WhoSpokeScreenTest, Card_DrawsTheGraphAndTheShares)
{
    // Given two speakers, or three with one of them the user
    const WhoSpokeCase& c = GetParam();
    using SpeakerGraph::NodeColor;
    WhoSpokeModel model;
    if (c.threeSpeakers) {
        model.show({{1, u"Speaker 1"_s, 30, {NodeColor::Source::palette, 0}},
                    {2, u"You"_s, 60, {NodeColor::Source::palette, 1}},
                    {3, u"Bea"_s, 10, {NodeColor::Source::palette, 2}}},
                   {{1, 2, 4}, {2, 1, 3}, {2, 3, 2}, {3, 1, 1}});
    } else {
        model.show({{1, u"Speaker 1"_s, 40, {NodeColor::Source::palette, 0}},
                    {2, u"Speaker 2"_s, 20, {NodeColor::Source::palette, 1}}},
                   {{1, 2, 3}, {2, 1, 3}});
    }

    // When the card is shown
    show(whoSpokePane, QString::fromLatin1(c.appearance), {{u"model"_s, QVariant::fromValue(&model)}},
         QSize(c.width, c.width < 500 ? 760 : 440));

    // Then it draws one row per speaker, the most talkative first, with its share
    screenshot(u"who-spoke-%1"_s.arg(QString::fromLatin1(c.name)));
    const auto rows = testing::namedItems(m_root.get(), u"meeting.whoSpoke.share"_s);
    ASSERT_EQ(rows.size(), c.threeSpeakers ? 3 : 2);
    EXPECT_EQ(rows[0]->property("text").toString(), c.threeSpeakers ? u"60%"_s : u"67%"_s);
    const auto fills = testing::namedItems(m_root.get(), u"meeting.whoSpoke.barFill"_s);
    const auto bars = testing::namedItems(m_root.get(), u"meeting.whoSpoke.bar"_s);
    if (c.threeSpeakers) {
        EXPECT_NEAR(fills[0]->width() / bars[0]->width(), 0.6, 0.01);
    }
    expectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Speakers, WhoSpokeScreenTest,
                         ::testing::Values(WhoSpokeCase{"two-light", "light", false, 680},
                                           WhoSpokeCase{"two-dark", "dark", false, 680},
                                           WhoSpokeCase{"three-light", "light", true, 680},
                                           WhoSpokeCase{"three-dark", "dark", true, 680},
                                           WhoSpokeCase{"three-narrow-light", "light", true, 460}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(VoiceScreenTest, WhoSpokeCard_TakesNoSpaceWithoutSpeakers)
{
    WhoSpokeModel model;
    show(whoSpokePane, u"light"_s, {{u"model"_s, QVariant::fromValue(&model)}}, QSize(600, 200));
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"meeting.whoSpoke"_s), nullptr);
}

// Enrollment sheet

const QByteArray sheetPane = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Speakers

Item {
    id: pane
    required property VoiceEnrollmentModel enrollment
    WindowAurora { anchors.fill: parent }
    VoiceEnrollmentSheet { enrollment: pane.enrollment }
}
)";

enum class Stage { ready, microphoneOff, countdown, recording, saving, saved, failed };

struct SheetCase {
    const char* name;
    const char* appearance;
    Stage stage;
    const char* status; ///< the status item shown
};

class EnrollmentSheetScreenTest : public VoiceScreenTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    void SetUp() override
    {
        VoiceScreenTest::SetUp();
        m_store = std::make_unique<VoiceProfileStore>(m_folder.filePath(u"VoiceProfiles"_s), nullptr,
                                                      [] { return QDateTime::currentDateTimeUtc(); });
        m_model = std::make_unique<VoiceEnrollmentModel>(
            *m_store, m_recorder, m_access,
            [this](QString) -> QCoro::Task<std::expected<SpeakerEmbedding, QString>> {
                co_await m_ticks.wait();
                co_return m_embedding;
            },
            m_folder.path(), std::chrono::seconds(1), [this](std::chrono::milliseconds) -> QCoro::Task<> {
                co_await m_ticks.wait();
            });
    }

    void TearDown() override
    {
        VoiceScreenTest::TearDown();
        m_model.reset();
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_ticks.tick();
            QCoreApplication::processEvents();
        }
    }

    void reach(Stage stage)
    {
        switch (stage) {
        case Stage::ready:
            return;
        case Stage::microphoneOff:
            m_access.denied = true;
            m_model->record();
            return;
        case Stage::failed:
            m_embedding = std::unexpected(
                u"Not enough speech to recognize the voice. Record at least 4 seconds of talking."_s);
            break;
        default:
            break;
        }
        m_model->record();
        if (stage == Stage::countdown)
            return;
        ticks(3);
        for (int i = 0; i < 60; ++i)
            m_recorder.onLevel(0.05f + 0.2f * float((i * 7) % 10) / 10);
        ticks(4);
        if (stage == Stage::recording)
            return;
        ticks(6);
        if (stage == Stage::saving)
            return;
        ticks(1);
    }

    std::unique_ptr<VoiceProfileStore> m_store;
    ScriptedVoiceSampleRecorder m_recorder;
    FixedMicrophoneAccess m_access;
    ManualTicks m_ticks;
    std::expected<SpeakerEmbedding, QString> m_embedding = SpeakerEmbedding{std::vector<float>(11, 0.5f), acoustic};
    std::unique_ptr<VoiceEnrollmentModel> m_model;
};

TEST_P(EnrollmentSheetScreenTest, Sheet_ShowsEachPhase)
{
    // Given the sheet open over its enrollment
    const SheetCase& c = GetParam();
    show(sheetPane, QString::fromLatin1(c.appearance), {{u"enrollment"_s, QVariant::fromValue(m_model.get())}},
         QSize(640, 640));
    QObject* sheet = m_root->findChild<QObject*>(u"voiceEnrollment.sheet"_s);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(testing::openPopup(sheet, *m_window));

    // When the enrollment reaches the case's phase
    reach(c.stage);

    // Then the sheet shows that phase's status and the right buttons (once the record button's
    // fade to its new state has ended)
    QQuickItem* overlay = testing::overlayItem(*m_window);
    if (QQuickItem* button = testing::visibleItem(overlay, u"voiceEnrollment.record"_s); button && button->isEnabled()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->opacity() == 1.0; }));
    }
    screenshot(u"voice-enrollment-%1"_s.arg(QString::fromLatin1(c.name)), true);
    EXPECT_TRUE(testing::visibleItem(overlay, QString::fromLatin1(c.status))) << c.status;
    const bool saved = c.stage == Stage::saved;
    EXPECT_EQ(testing::visibleItem(overlay, u"voiceEnrollment.done"_s) != nullptr, saved);
    QQuickItem* record = testing::visibleItem(overlay, u"voiceEnrollment.record"_s);
    EXPECT_EQ(record != nullptr, !saved);
    if (record) {
        EXPECT_EQ(record->property("text").toString(), c.stage == Stage::failed ? u"Try again"_s : u"Record"_s);
        EXPECT_EQ(record->isEnabled(), m_model->canRecord());
    }
    expectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(
    Speakers, EnrollmentSheetScreenTest,
    ::testing::Values(SheetCase{"ready-light", "light", Stage::ready, "voiceEnrollment.ready"},
                      SheetCase{"ready-dark", "dark", Stage::ready, "voiceEnrollment.ready"},
                      SheetCase{"microphone-off-light", "light", Stage::microphoneOff, "voiceEnrollment.microphoneOff"},
                      SheetCase{"microphone-off-dark", "dark", Stage::microphoneOff, "voiceEnrollment.microphoneOff"},
                      SheetCase{"countdown-light", "light", Stage::countdown, "voiceEnrollment.countdown"},
                      SheetCase{"countdown-dark", "dark", Stage::countdown, "voiceEnrollment.countdown"},
                      SheetCase{"recording-light", "light", Stage::recording, "voiceEnrollment.recording"},
                      SheetCase{"recording-dark", "dark", Stage::recording, "voiceEnrollment.recording"},
                      SheetCase{"saving-light", "light", Stage::saving, "voiceEnrollment.processing"},
                      SheetCase{"saving-dark", "dark", Stage::saving, "voiceEnrollment.processing"},
                      SheetCase{"saved-light", "light", Stage::saved, "voiceEnrollment.saved"},
                      SheetCase{"saved-dark", "dark", Stage::saved, "voiceEnrollment.saved"},
                      SheetCase{"failed-light", "light", Stage::failed, "voiceEnrollment.failed"},
                      SheetCase{"failed-dark", "dark", Stage::failed, "voiceEnrollment.failed"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Settings section

const QByteArray sectionPane = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Speakers

Item {
    id: pane
    required property VoiceRecognitionModel viewModel
    WindowAurora { anchors.fill: parent }
    VoiceRecognitionSection {
        x: 24; y: 24
        width: pane.width - 48
        viewModel: pane.viewModel
    }
}
)";

enum class Saved { nothing, meAndTwoPeople, confirmDeleteAll };

struct SectionCase {
    const char* name;
    const char* appearance;
    Saved saved;
};

class VoiceSectionScreenTest : public VoiceScreenTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(VoiceSectionScreenTest, Section_ShowsTheSavedVoices)
{
    // Given the store as the case says
    const SectionCase& c = GetParam();
    VoiceProfileStore store(m_folder.filePath(u"VoiceProfiles"_s), nullptr,
                            [] { return QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC); });
    if (c.saved != Saved::nothing) {
        ASSERT_TRUE(store.saveMeProfile({1, 0, 0}, acoustic, false));
        ASSERT_TRUE(store.addProfile(u"Núria Vilaró"_s, {0, 1, 0}, acoustic));
        ASSERT_TRUE(store.addProfile(u"Bea"_s, {0, 0, 1}, SpeakerEmbeddingKind::coreAIModel(u"SpeakerEmbedding-v1"_s)));
    }
    VoiceRecognitionModel model(store, acoustic, false, nullptr);
    model.load();

    // When the section is shown (and, for the confirmation, "Delete all voiceprints…" pressed)
    show(sectionPane, QString::fromLatin1(c.appearance), {{u"viewModel"_s, QVariant::fromValue(&model)}},
         QSize(680, c.saved == Saved::nothing ? 360 : 520));
    if (c.saved == Saved::confirmDeleteAll) {
        QObject* dialog = m_root->findChild<QObject*>(u"settings.voice.confirmDeleteAll"_s);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(testing::openPopup(dialog, *m_window));
    }

    // Then the card shows the voices saved and only the actions that apply
    screenshot(u"voice-settings-%1"_s.arg(QString::fromLatin1(c.name)), c.saved == Saved::confirmDeleteAll);
    const bool any = c.saved != Saved::nothing;
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.voice.record"_s) != nullptr, !any);
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.voice.recordAgain"_s) != nullptr, any);
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.voice.deleteAll"_s) != nullptr, any);
    EXPECT_EQ(testing::visibleNames(m_root.get(), u"settings.voice.person"_s).size(), any ? 2 : 0);
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"settings.voice.noPeople"_s) != nullptr, !any);
    expectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Speakers, VoiceSectionScreenTest,
                         ::testing::Values(SectionCase{"empty-light", "light", Saved::nothing},
                                           SectionCase{"empty-dark", "dark", Saved::nothing},
                                           SectionCase{"people-light", "light", Saved::meAndTwoPeople},
                                           SectionCase{"people-dark", "dark", Saved::meAndTwoPeople},
                                           SectionCase{"delete-all-light", "light", Saved::confirmDeleteAll},
                                           SectionCase{"delete-all-dark", "dark", Saved::confirmDeleteAll}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tessaro
