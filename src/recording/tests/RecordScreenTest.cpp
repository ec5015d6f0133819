#include "platform/testing/ScreenTesting.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/tests/doubles/InMemoryAudioInputDevices.h"
#include "recording/tests/doubles/RecordingNoticeSharing.h"
#include "recording/tests/doubles/ScriptedMicrophoneLevelSource.h"
#include "recording/view/OnDeviceAIReadiness.h"
#include "recording/view/RecordScreenModel.h"
#include "recording/view/RecordingConsentFlow.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The screen filling the window.
const QByteArray windowContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property RecordScreenModel model
    required property OnDeviceAIReadiness intelligence
    RecordView { anchors.fill: parent; model: window.model; intelligence: window.intelligence }
}
)";

/// The record orb in each phase, each in its button with a caption, as hosts place it.
const QByteArray orbContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property var model
    Row {
        anchors.centerIn: parent
        spacing: 48
        Repeater {
            model: [
                { phase: RecordOrbMotion.Idle, caption: qsTr("Record"), name: "idle" },
                { phase: RecordOrbMotion.Preparing, caption: qsTr("Preparing…"), name: "preparing" },
                { phase: RecordOrbMotion.Recording, caption: qsTr("Back to the recording"), name: "recording" }
            ]
            delegate: RecordOrbButtonStyle {
                required property var modelData
                objectName: "orb." + modelData.name
                contentItem: RecordOrb {
                    phase: modelData.phase
                    diameter: 96
                    caption: modelData.caption
                }
            }
        }
    }
}
)";

/// Moments of the record screen's start with a consent decision that asks.
struct ScreenCase {
    const char* name;
    const char* appearance;
    bool withMeter;   ///< microphones connected and the meter showing a voice
    bool serverGone;  ///< the sound server went away
};

class RecordScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite()
    {
        testing::prepareScreenTests();
    }

    void SetUp() override
    {
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    std::unique_ptr<QQuickWindow> show(QObject& model, const QString& appearance, QSize size,
                                       const QByteArray& content = windowContent)
    {
        QVariantMap properties{{u"model"_s, QVariant::fromValue(&model)}};
        if (content == windowContent)
            properties.insert(u"intelligence"_s, QVariant::fromValue(&m_intelligence));
        auto shown = testing::showInAppWindow(m_engine, appearance, content,
                                              QUrl(u"qrc:/Tessaro/Recording/tests/RecordWindow.qml"_s), properties, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    /// Saves a screenshot under the test's screenshots, after checking it is a full drawing.
    static void keep(const QImage& image, const QString& name)
    {
        testing::keepScreenshot(image, name, 150);
    }

    /// Clicks the middle of a visible item.
    static void click(QQuickWindow& window, QQuickItem* item)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    /// A visible item anywhere in the window, popups included.
    QQuickItem* visible(const QString& name) const
    {
        return testing::visibleItem(m_root->window()->contentItem(), name);
    }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    OnDeviceAIReadiness::State m_aiState = OnDeviceAIReadiness::State::ready;
    int m_enableClicks = 0;
    OnDeviceAIReadiness m_intelligence{[this] { return m_aiState; }, [this] { ++m_enableClicks; }};
};

TEST_P(RecordScreenTest, Appearance_DrawsTheWholeLauncher)
{
    // Given microphones with a voice on the meter, or a computer without any
    const ScreenCase& c = GetParam();
    testing::InMemoryAudioInputDevices devices;
    if (c.withMeter)
        devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}, {u"bluez_input.headset"_s, u"Headset"_s}});
    if (c.serverGone)
        devices.setServerReachable(false);
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    testing::RecordingNoticeSharing sharing;
    RecordingConsentFlow flow(sharing);
    RecordScreenModel model(&devices, monitor, {flow, [] { return RecordingConsentContext{}; }, [] {}},
                            [](MeetingMode, std::optional<MeetingConsent>, RecordScreenModel::Done) {},
                            [](const QString&, RecordScreenModel::Done) {});

    // When the launcher is shown and the meter hears a voice
    const auto window = show(model, QString::fromLatin1(c.appearance), QSize(1100, 820));
    ASSERT_TRUE(window);
    if (c.withMeter) {
        ASSERT_TRUE(log->handler);
        for (int i = 0; i < 24; ++i)
            log->handler(0.35f + 0.3f * static_cast<float>((i * 7) % 5) / 4.0f);
        // The monitor takes levels through the event loop, as they come from the capture thread.
        QCoreApplication::processEvents();
        ASSERT_EQ(model.levels().size(), 24);
    }
    const QImage image = window->grabWindow();

    // Then it draws a full picture, with the level row only when the meter runs, without a warning
    keep(image, u"record-%1.png"_s.arg(QString::fromLatin1(c.name)));
    auto* levelRow = m_root->findChild<QQuickItem*>(u"record.micLevel"_s);
    ASSERT_TRUE(levelRow);
    EXPECT_EQ(levelRow->isVisible(), c.withMeter);
    auto* start = m_root->findChild<QQuickItem*>(u"record.start"_s);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->isEnabled(), c.withMeter);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenTest,
                         ::testing::Values(ScreenCase{"light", "light", true, false}, ScreenCase{"dark", "dark", true, false},
                                           ScreenCase{"light-noMicrophone", "light", false, false},
                                           ScreenCase{"light-soundServerGone", "light", false, true},
                                           ScreenCase{"dark-soundServerGone", "dark", false, true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });


class RecordScreenStartTest : public RecordScreenTest {};

TEST_P(RecordScreenStartTest, Consent_AskedBeforeTheStartAndConfirmed)
{
    // Given a ready launcher whose consent decision asks (the organisation forces consent)
    testing::InMemoryAudioInputDevices devices;
    devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}});
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    testing::RecordingNoticeSharing sharing;
    RecordingConsentFlow flow(sharing, [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); });
    int cancellations = 0;
    QList<std::optional<MeetingConsent>> starts;
    RecordScreenModel model(
        &devices, monitor,
        {flow,
         [] {
             return RecordingConsentContext{true, true, recordingNoticeText(std::nullopt), {u"ana@example.com"_s}};
         },
         [&] { ++cancellations; }},
        [&](MeetingMode, std::optional<MeetingConsent> consent, RecordScreenModel::Done) { starts.append(consent); },
        [](const QString&, RecordScreenModel::Done) {});
    const auto window = show(model, QString::fromLatin1(GetParam().appearance), QSize(1100, 820));
    ASSERT_TRUE(window);

    // When the user presses Start
    click(*window, visible(u"record.start"_s));

    // Then the consent sheet opens over the launcher and nothing starts yet
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"consent.sheet"_s) != nullptr; }, 3000));
    keep(testing::grabWhenStill(*window, visible(u"consent.sheet"_s)), u"record-consent-%1.png"_s.arg(QString::fromLatin1(GetParam().name)));
    EXPECT_TRUE(starts.isEmpty());
    EXPECT_EQ(visible(u"consent.skip"_s), nullptr) << "a required consent offers no skip";
    ASSERT_TRUE(visible(u"consent.confirm"_s));
    EXPECT_FALSE(visible(u"consent.confirm"_s)->isEnabled());

    // When the user says it out loud and confirms
    click(*window, visible(u"consent.method.spoken"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"consent.confirm"_s)->isEnabled(); }, 1000));
    click(*window, visible(u"consent.confirm"_s));

    // Then the recording starts once with that consent, and the sheet goes without cancelling
    ASSERT_TRUE(QTest::qWaitFor([&] { return !starts.isEmpty(); }, 1000));
    ASSERT_EQ(starts.size(), 1);
    ASSERT_TRUE(starts.front());
    EXPECT_EQ(starts.front()->method, u"spoken"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return visible(u"consent.sheet"_s) == nullptr; }, 3000));
    EXPECT_EQ(cancellations, 0);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_P(RecordScreenStartTest, Consent_EscapeCancelsTheStart)
{
    // Given the consent sheet asking before a start
    testing::InMemoryAudioInputDevices devices;
    devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}});
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    testing::RecordingNoticeSharing sharing;
    RecordingConsentFlow flow(sharing);
    int cancellations = 0;
    int starts = 0;
    RecordScreenModel model(
        &devices, monitor,
        {flow, [] { return RecordingConsentContext{true, false, u"Notice"_s, {}}; }, [&] { ++cancellations; }},
        [&](MeetingMode, std::optional<MeetingConsent>, RecordScreenModel::Done) { ++starts; },
        [](const QString&, RecordScreenModel::Done) {});
    const auto window = show(model, QString::fromLatin1(GetParam().appearance), QSize(1100, 820));
    ASSERT_TRUE(window);
    model.beginRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"consent.sheet"_s) != nullptr; }, 3000));

    // When the user presses Escape
    QTest::keyClick(window.get(), Qt::Key_Escape);

    // Then the sheet closes, nothing starts, the owner forgets its title once, and Start is offered again
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.consentSheet() == nullptr; }, 1000));
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(cancellations, 1);
    EXPECT_TRUE(model.canStart());
}

TEST_P(RecordScreenStartTest, Orb_DrawsEachPhase)
{
    // Given the orb in each phase
    QObject nothing;
    // With reduced motion, so that the idle orb's breath and the recording ring hold still
    testing::setReduceMotion(m_engine, true);
    const auto window = show(nothing, QString::fromLatin1(GetParam().appearance), QSize(760, 320), orbContent);
    ASSERT_TRUE(window);

    // When it is drawn, once the still orbs have settled (the preparing one's spinner keeps turning
    // and is painted by then)
    keep(testing::grabWhenStill(*window, visible(u"orb.recording"_s)),
         u"record-orb-%1.png"_s.arg(QString::fromLatin1(GetParam().name)));

    // Then the spinner shows only while preparing, the ring only while recording, and the orb
    // is hidden from accessibility
    for (const char* phase : {"idle", "preparing", "recording"}) {
        auto* button = visible(u"orb."_s + QLatin1StringView(phase));
        ASSERT_TRUE(button) << phase;
        const bool preparing = std::string_view(phase) == "preparing";
        const bool recording = std::string_view(phase) == "recording";
        EXPECT_EQ(testing::visibleItem(button, u"recordOrb.spinner"_s) != nullptr, preparing) << phase;
        EXPECT_EQ(testing::visibleItem(button, u"recordOrb.glyph"_s) != nullptr, !preparing) << phase;
        EXPECT_EQ(testing::visibleItem(button, u"recordOrb.ring"_s) != nullptr, recording) << phase;
        EXPECT_EQ(testing::visibleItem(button, u"recordOrb.caption"_s) != nullptr, true) << phase;
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_P(RecordScreenStartTest, OnDeviceAI_RowTellsItsStateAndOffersEnableWhenSwitchedOff)
{
    // Given the launcher
    testing::InMemoryAudioInputDevices devices;
    devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}});
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    testing::RecordingNoticeSharing sharing;
    RecordingConsentFlow flow(sharing);
    RecordScreenModel model(&devices, monitor, {flow, [] { return RecordingConsentContext{}; }, [] {}},
                            [](MeetingMode, std::optional<MeetingConsent>, RecordScreenModel::Done) {},
                            [](const QString&, RecordScreenModel::Done) {});
    const auto window = show(model, QString::fromLatin1(GetParam().appearance), QSize(1100, 820));
    ASSERT_TRUE(window);

    const QString notReady = u"On-device AI is not ready. You can record anyway: transcription works on-device, "
                             u"and you can retry the minutes later."_s;
    struct Case {
        const char* name;
        OnDeviceAIReadiness::State state;
        QString text;
        bool offersEnable;
    };
    const Case cases[] = {
        {"ready", OnDeviceAIReadiness::State::ready, u"On-device AI"_s, false},
        {"notEnabled", OnDeviceAIReadiness::State::notEnabled, notReady, true},
        {"notReady", OnDeviceAIReadiness::State::notReady, notReady, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // When the on-device AI is in the case's state as the screen looks again
        m_aiState = c.state;
        m_intelligence.refresh();
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"record.onDeviceAI"_s) != nullptr; }, 1000));

        // Then the row below the requirements says so, with "Enable" only when switched off
        auto* text = visible(u"record.onDeviceAI.text"_s);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("text").toString(), c.text);
        EXPECT_EQ(visible(u"record.onDeviceAI.enable"_s) != nullptr, c.offersEnable);
        EXPECT_EQ(visible(u"record.onDeviceAI.ready"_s) != nullptr, c.state == OnDeviceAIReadiness::State::ready);
        keep(window->grabWindow(), u"record-ai-%1-%2.png"_s.arg(QLatin1StringView(c.name), QLatin1StringView(GetParam().name)));
        if (c.offersEnable) {
            // And Enable leads to where the AI is turned on
            click(*window, visible(u"record.onDeviceAI.enable"_s));
            EXPECT_EQ(m_enableClicks, 1);
        }
    }
    // The start never waits for the AI
    EXPECT_TRUE(model.canStart());
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_P(RecordScreenStartTest, Import_WithholdsStartWhileItRuns)
{
    // Given a ready launcher whose import the test ends
    testing::InMemoryAudioInputDevices devices;
    devices.setDevices({{u"alsa_input.pci"_s, u"Built-in Audio"_s}});
    auto log = std::make_shared<testing::LevelSourceLog>();
    MicrophoneLevelMonitor monitor([log] { return std::make_unique<testing::ScriptedMicrophoneLevelSource>(log); });
    testing::RecordingNoticeSharing sharing;
    RecordingConsentFlow flow(sharing);
    RecordScreenModel::Done finishImport;
    RecordScreenModel model(&devices, monitor, {flow, [] { return RecordingConsentContext{}; }, [] {}},
                            [](MeetingMode, std::optional<MeetingConsent>, RecordScreenModel::Done) {},
                            [&](const QString&, RecordScreenModel::Done done) { finishImport = std::move(done); });
    const auto window = show(model, QString::fromLatin1(GetParam().appearance), QSize(1100, 820));
    ASSERT_TRUE(window);
    ASSERT_TRUE(visible(u"record.start"_s)->isEnabled());

    // When a file is being imported
    model.importFile(QUrl::fromLocalFile(u"/tmp/memo.m4a"_s));

    // Then Start and import are both withheld until the import ends
    keep(testing::grabWhenStill(*window, visible(u"record.start"_s)), u"record-importing-%1.png"_s.arg(QString::fromLatin1(GetParam().name)));
    EXPECT_FALSE(visible(u"record.start"_s)->isEnabled());
    EXPECT_FALSE(visible(u"record.importAudio"_s)->isEnabled());
    ASSERT_TRUE(finishImport);
    finishImport(std::nullopt);
    EXPECT_TRUE(visible(u"record.start"_s)->isEnabled());
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(RecordScreen, RecordScreenStartTest,
                         ::testing::Values(ScreenCase{"light", "light", true, false}, ScreenCase{"dark", "dark", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
