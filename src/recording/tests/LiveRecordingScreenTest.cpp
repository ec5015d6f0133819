#include "platform/testing/ScreenTesting.h"
#include "designsystem/view/Theme.h"
#include "recording/tests/LiveSessionFixture.h"
#include "recording/tests/doubles/RecordingNoticeSharing.h"
#include "recording/tests/doubles/ScriptedSpeakerPrompts.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordingConsentSheetModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

/// The application's window background around the live recording screen.
const QByteArray liveWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property LiveRecordingScreenModel screen
    WindowAurora { anchors.fill: parent }
    LiveRecordingView { anchors.fill: parent; screen: window.screen }
}
)";

/// The consent sheet over the application's window background.
const QByteArray consentWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property RecordingConsentSheetModel sheetModel
    WindowAurora { anchors.fill: parent }
    RecordingConsentSheet {
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        model: window.sheetModel
        confirmTitle: qsTr("Start recording")
    }
}
)";

enum class Screen { live, paused, consent, prompt };

struct ScreenCase {
    const char* name;
    const char* appearance;
    Screen screen;
};

class LiveRecordingScreenTest : public testing::LiveSessionFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    static void SetUpTestSuite()
    {
        testing::prepareScreenTests();
    }

    void SetUp() override
    {
        LiveSessionFixture::SetUp();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    /// A call recorded for a minute and a half, with a voice on each side and four markers.
    void recordACall(RecordingViewModel& session)
    {
        session.setInterview(true);
        session.start();
        ASSERT_EQ(session.phase(), RecordingViewModel::Phase::recording);
        for (int step = 0; step < 180; ++step) {
            const float mic = 0.15f + 0.6f * float(std::abs(std::sin(step * 0.37))) * float(step % 40 < 22);
            const float system = 0.1f + 0.55f * float(std::abs(std::cos(step * 0.23))) * float(step % 40 >= 20);
            capture.reportLevels({mic, system});
            beats(1);
            if (step == 24)
                session.addMarker(MarkerKind::important);
            if (step == 70)
                session.addMarker(MarkerKind::decision);
            if (step == 118)
                session.addMarker(MarkerKind::task);
            if (step == 160)
                session.addMarker(MarkerKind::note, u"Budget"_s, 75.0);
        }
    }

    /// Shows `content` with its one required object in a window of `size` in the case's appearance.
    std::unique_ptr<QQuickWindow> show(const QByteArray& content, const QString& property, QObject* object, QSize size)
    {
        // The design system's theme follows the stored appearance choice.
        QQmlComponent importer(&m_engine);
        importer.setData("import QtQml\nimport Tessaro.DesignSystem\nQtObject {}\n", QUrl());
        std::unique_ptr<QObject>(importer.create());
        auto* theme = m_engine.singletonInstance<Theme*>(qmlTypeId("Tessaro.DesignSystem", 1, 0, "Theme"));
        EXPECT_TRUE(theme);
        if (theme)
            theme->settings()->setAppearance(QString::fromLatin1(GetParam().appearance));

        auto shown = testing::showScreen(m_engine, content, QUrl(u"qrc:/Tessaro/Recording/tests/LiveWindow.qml"_s), {{property, QVariant::fromValue(object)}}, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    /// Saves the picture under the test's screenshots and checks it is a full drawing.
    void keep(const QImage& image)
    {
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(testing::distinctColours(image), 150) << GetParam().name << " dibuja muy poco";
        const QString folder = testing::screenshotFolder();
        const QString file = QDir(folder).filePath(u"live-%1.png"_s.arg(QString::fromLatin1(GetParam().name)));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }

    QQuickItem* item(const QString& objectName) const { return m_root->findChild<QQuickItem*>(objectName); }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(LiveRecordingScreenTest, Appearance_DrawsTheWholeScreen)
{
    const ScreenCase& c = GetParam();
    if (c.screen == Screen::consent) {
        // Given a consent presentation with invitees, whose notice was copied
        testing::RecordingNoticeSharing sharing;
        RecordingConsentModel presentation(
            RecordingConsentContext{true, false,
                                    u"Heads up: I'm recording this meeting with Tessaro to take notes. The recording "
                                    "stays on my computer. Tell me if you'd rather not be recorded."_s,
                                    {u"ana@example.com"_s, u"luis@example.com"_s}},
            sharing, [] { return QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC); });
        presentation.copyNotice();
        RecordingConsentSheetModel sheet(presentation);

        // When the sheet is shown and drawn
        const auto window = show(consentWindow, u"sheetModel"_s, &sheet, QSize(640, 640));
        ASSERT_TRUE(window);
        keep(window->grabWindow());

        // Then it offers e-mail and skipping, cannot confirm without a method, and warns of nothing
        ASSERT_TRUE(item(u"consent.email"_s));
        EXPECT_TRUE(item(u"consent.email"_s)->isVisible());
        ASSERT_TRUE(item(u"consent.skip"_s));
        EXPECT_TRUE(item(u"consent.skip"_s)->isVisible());
        ASSERT_TRUE(item(u"consent.confirm"_s));
        EXPECT_FALSE(item(u"consent.confirm"_s)->isEnabled());
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
        return;
    }

    // Given an interview call recorded for a minute and a half with four markers, maybe paused
    auto session = makeSession(MeetingMode::videoCall);
    LiveRecordingScreenModel screen(*session, capture);
    recordACall(*session);
    if (c.screen == Screen::paused)
        session->pause();
    testing::ScriptedSpeakerPrompts prompts;
    if (c.screen == Screen::prompt) {
        session->setLiveSpeakers(&prompts, &prompts);
        prompts.ask(SpeakerPrompt{2, u"Speaker 2"_s});
    }

    // When the screen is shown and drawn
    const auto window = show(liveWindow, u"screen"_s, &screen, QSize(980, 1060));
    ASSERT_TRUE(window);
    if (c.screen == Screen::prompt)
        QTest::qWait(500); // the card's entrance
    keep(window->grabWindow());

    // Then both sources, the interview tag, the timeline with a chip per marker, and the
    // controls of the phase are there, without a warning
    for (const QString& name : {u"record.micCard"_s, u"record.othersCard"_s, u"recording.interviewMode"_s,
                                u"record.timeline"_s, u"record.markImportant"_s, u"record.stop"_s}) {
        ASSERT_TRUE(item(name)) << name.toStdString();
        EXPECT_TRUE(item(name)->isVisible()) << name.toStdString();
    }
    auto* strip = item(u"record.live.list"_s);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->property("count").toInt(), 4);
    const bool paused = c.screen == Screen::paused;
    EXPECT_TRUE(item(paused ? u"record.resume"_s : u"record.pause"_s));
    EXPECT_TRUE(item(u"record.markImportant"_s)->isEnabled());
    // Each source's waveform draws its bars; the who-is-speaking card only while asked
    EXPECT_EQ(testing::namedItems(m_root.get(), u"wave.bars"_s).size(), 2);
    auto* card = item(u"recording.whoIsSpeaking"_s);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->isVisible(), c.screen == Screen::prompt);
    if (c.screen == Screen::prompt) {
        session->setLiveSpeakers(nullptr, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !card->isVisible(); }, 2000));
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveRecordingScreenTest,
                         ::testing::Values(ScreenCase{"light", "light", Screen::live},
                                           ScreenCase{"dark", "dark", Screen::live},
                                           ScreenCase{"paused_light", "light", Screen::paused},
                                           ScreenCase{"prompt_light", "light", Screen::prompt},
                                           ScreenCase{"prompt_dark", "dark", Screen::prompt},
                                           ScreenCase{"consent_light", "light", Screen::consent},
                                           ScreenCase{"consent_dark", "dark", Screen::consent}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
