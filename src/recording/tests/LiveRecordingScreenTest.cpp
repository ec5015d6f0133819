#include "platform/testing/ScreenTesting.h"
#include "recording/tests/FileSizeLimit.h"
#include "recording/tests/LiveSessionFixture.h"
#include "recording/tests/doubles/RecordingNoticeSharing.h"
#include "recording/tests/doubles/ScriptedSpeakerPrompts.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordingConsentSheetModel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

/// The live recording screen filling the window.
const QByteArray liveWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property LiveRecordingScreenModel screen
    LiveRecordingView { anchors.fill: parent; screen: window.screen }
}
)";

/// The consent sheet in the middle of the window.
const QByteArray consentWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property RecordingConsentSheetModel sheetModel
    RecordingConsentSheet {
        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        model: window.sheetModel
        confirmTitle: qsTr("Start recording")
    }
}
)";

enum class Screen { live, paused, consent, prompt, soundServerLost, saveFailed };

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
        auto shown = testing::showInAppWindow(m_engine, QString::fromLatin1(GetParam().appearance), content,
                                              QUrl(u"qrc:/Tessaro/Recording/tests/LiveWindow.qml"_s),
                                              {{property, QVariant::fromValue(object)}}, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    /// Saves the picture under the test's screenshots and checks it is a full drawing.
    void keep(const QImage& image)
    {
        testing::keepScreenshot(image, u"live-%1.png"_s.arg(QString::fromLatin1(GetParam().name)), 150);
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
    if (c.screen == Screen::soundServerLost) {
        Q_EMIT capture.captureFailed(CaptureError::of(CaptureError::Code::soundServerLost));
        ASSERT_EQ(session->phase(), RecordingViewModel::Phase::finished);
        // The session's own report of the interruption is expected; the screen must add none.
        m_warnings->clear();
    }
    if (c.screen == Screen::saveFailed) {
        // The library's volume is full when the recording is stopped.
        {
            testing::FileSizeLimit full(1);
            ASSERT_TRUE(full.applied());
            session->stop();
        }
        ASSERT_EQ(session->phase(), RecordingViewModel::Phase::failed);
        m_warnings->clear();
    }
    testing::ScriptedSpeakerPrompts prompts;
    if (c.screen == Screen::prompt) {
        session->setLiveSpeakers(&prompts, &prompts);
        prompts.ask(SpeakerPrompt{2, u"Speaker 2"_s});
    }

    // When the screen is shown and drawn
    const auto window = show(liveWindow, u"screen"_s, &screen, QSize(980, 1060));
    ASSERT_TRUE(window);
    // (where the who-spoke card asks, once its entrance has ended)
    QQuickItem* const asking = item(u"recording.whoIsSpeaking"_s);
    ASSERT_TRUE(asking);
    keep(c.screen == Screen::prompt ? testing::grabWhenStill(*window, asking) : window->grabWindow());

    // Then both sources, the interview tag, the timeline with a chip per marker, and the
    // controls of the phase are there, without a warning
    for (const QString& name : {u"record.micCard"_s, u"record.othersCard"_s, u"recording.interviewMode"_s,
                                u"record.timeline"_s, u"record.markImportant"_s, u"record.stop"_s}) {
        ASSERT_TRUE(item(name)) << name.toStdString();
        EXPECT_TRUE(item(name)->isVisible() || name == u"record.stop"_s) << name.toStdString();
    }
    // A recording that ended on its own says why, and offers no control of a running one
    const bool ended = c.screen == Screen::soundServerLost || c.screen == Screen::saveFailed;
    ASSERT_TRUE(item(u"record.endedNote"_s));
    EXPECT_EQ(item(u"record.endedNote"_s)->isVisible(), ended);
    EXPECT_EQ(item(u"record.stop"_s)->isVisible(), !ended);
    if (ended) {
        EXPECT_EQ(item(u"record.endedNote"_s)->property("message").toString(),
                  c.screen == Screen::saveFailed ? session->failureMessage()
                                                 : CaptureError::of(CaptureError::Code::soundServerLost).message());
        EXPECT_FALSE(item(u"record.endedNote"_s)->property("message").toString().isEmpty());
        EXPECT_FALSE(item(u"record.markImportant"_s)->isEnabled());
    }
    auto* strip = item(u"record.live.list"_s);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->property("count").toInt(), 4);
    const bool paused = c.screen == Screen::paused;
    EXPECT_TRUE(item(paused ? u"record.resume"_s : u"record.pause"_s));
    EXPECT_EQ(item(u"record.markImportant"_s)->isEnabled(), !ended);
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
                                           ScreenCase{"consent_dark", "dark", Screen::consent},
                                           ScreenCase{"soundServerLost_light", "light", Screen::soundServerLost},
                                           ScreenCase{"soundServerLost_dark", "dark", Screen::soundServerLost},
                                           ScreenCase{"saveFailed_light", "light", Screen::saveFailed}),
                         [](const auto& info) { return std::string(info.param.name); });

class LiveRecordingAnnouncementTest : public LiveRecordingScreenTest {};

TEST_P(LiveRecordingAnnouncementTest, Announcements_ReachAssistiveTechnologiesAsAlerts)
{
    // Given the live screen of a recording at 12 seconds
    auto session = makeSession(MeetingMode::inPerson);
    LiveRecordingScreenModel screen(*session, capture);
    session->start();
    beats(24);
    const auto window = show(liveWindow, u"screen"_s, &screen, QSize(900, 760));
    ASSERT_TRUE(window);
    // What assistive technologies are shown: an alert that appears, with its name at that moment
    QQuickItem* alert = item(u"live.announcement"_s);
    ASSERT_TRUE(alert);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(alert);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_FALSE(alert->isVisible());
    QStringList shown;
    QObject::connect(alert, &QQuickItem::visibleChanged, alert, [&] {
        if (alert->isVisible())
            shown.append(accessible->text(QAccessible::Name));
    });

    // When two questions are marked at the same moment and the recording stops
    screen.mark(u"question"_s);
    screen.mark(u"question"_s);
    session->stop();

    // Then each announcement appeared in turn as the alert's name
    EXPECT_EQ(shown, (QStringList{u"Marker added at 00:12, "_s + countSummary({{MarkerKind::question, 1}}),
                                  u"Marker added at 00:12, "_s + countSummary({{MarkerKind::question, 2}}),
                                  u"Recording stopped. Transcribing"_s}));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveRecordingAnnouncementTest,
                         ::testing::Values(ScreenCase{"light", "light", Screen::live}),
                         [](const auto& info) { return std::string(info.param.name); });

class LiveRecordingSaveErrorTest : public LiveRecordingScreenTest {};

TEST_P(LiveRecordingSaveErrorTest, RefusedMarker_IsTakenBackAndSaidOnTheScreen)
{
    // Given a call being recorded, in a library that refuses new markers
    auto session = makeSession(MeetingMode::videoCall);
    LiveRecordingScreenModel screen(*session, capture);
    session->start();
    ASSERT_EQ(session->phase(), RecordingViewModel::Phase::recording);
    for (int step = 0; step < 40; ++step) {
        capture.reportLevels({0.2f + 0.5f * float(step % 5) / 5.0f, 0.15f + 0.4f * float(step % 7) / 7.0f});
        beats(1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databasePath().toUtf8().constData(), &db), SQLITE_OK);
    const int created = sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON MeetingMarker "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(created, SQLITE_OK);

    // When the user marks a moment as important
    session->addMarker(MarkerKind::important);
    m_warnings->clear(); // the refused save is logged; the screen must add nothing to it

    // Then the marker is taken back, and the screen says the change was not saved, readably
    EXPECT_FALSE(session->saveErrorMessage().isEmpty());
    const auto window = show(liveWindow, u"screen"_s, &screen, QSize(980, 1060));
    ASSERT_TRUE(window);
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(testing::screenshotFolder())
                               .filePath(u"live-save-error-%1.png"_s.arg(QString::fromLatin1(GetParam().name)))));
    QQuickItem* line = item(u"record.saveError"_s);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->property("text").toString(), session->saveErrorMessage());
    const auto contrasts = testing::textContrasts(image, line);
    ASSERT_EQ(contrasts.size(), 1);
    EXPECT_TRUE(testing::lowContrastReport(contrasts).isEmpty()) << testing::lowContrastReport(contrasts).toStdString();
    auto* strip = item(u"record.live.list"_s);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->property("count").toInt(), 0);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveRecordingSaveErrorTest,
                         ::testing::Values(ScreenCase{"light", "light", Screen::live},
                                           ScreenCase{"dark", "dark", Screen::live}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Holds the live screen the way the record section does: when the session ends, the screen is
/// left first, and only then are the screen's model and its session destroyed.
class LiveScreenHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaro::LiveRecordingScreenModel* live READ live NOTIFY liveChanged)
    Q_PROPERTY(bool showsLive READ showsLive NOTIFY showsLiveChanged)

public:
    LiveScreenHolder(std::unique_ptr<RecordingViewModel> session, AudioCaptureService& capture)
        : m_session(std::move(session))
        , m_live(std::make_unique<LiveRecordingScreenModel>(*m_session, capture))
    {
    }

    LiveRecordingScreenModel* live() const { return m_live.get(); }
    bool showsLive() const { return m_showsLive; }
    RecordingViewModel& session() const { return *m_session; }

    void end()
    {
        m_showsLive = false;
        Q_EMIT showsLiveChanged();
        m_live.reset();
        m_session.reset();
        Q_EMIT liveChanged();
    }

Q_SIGNALS:
    void liveChanged();
    void showsLiveChanged();

private:
    std::unique_ptr<RecordingViewModel> m_session;
    std::unique_ptr<LiveRecordingScreenModel> m_live;
    bool m_showsLive = true;
};

/// The record section's switch between the live screen and the launcher.
const QByteArray sectionWindow = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Recording

Item {
    id: window
    required property QtObject holder
    WindowAurora { anchors.fill: parent }
    Loader {
        anchors.fill: parent
        sourceComponent: window.holder.showsLive ? liveScreen : launcher
    }
    Component { id: launcher; Item { objectName: "launcher" } }
    Component { id: liveScreen; LiveRecordingView { screen: window.holder.live } }
}
)";

class LiveRecordingEndTest : public testing::LiveSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        testing::prepareScreenTests();
    }
};

TEST_F(LiveRecordingEndTest, Discard_LeavesTheScreenWithoutAnError)
{
    using Phase = RecordingViewModel::Phase;
    struct Case {
        const char* name;
        MeetingMode mode;
        bool stop; ///< stop instead of discarding
    };
    for (const Case& c : {Case{"call discarded", MeetingMode::videoCall, false},
                          Case{"in person discarded", MeetingMode::inPerson, false},
                          Case{"call stopped", MeetingMode::videoCall, true}}) {
        SCOPED_TRACE(c.name);
        // Given a recording shown on its live screen
        testing::WarningRecorder warnings;
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        LiveScreenHolder holder(makeSession(c.mode), capture);
        holder.session().start();
        ASSERT_EQ(holder.session().phase(), Phase::recording);
        capture.reportLevels({0.4f, 0.3f});
        beats(4);
        // As the record section does: the screen goes once the session is over, from the event loop
        QObject::connect(&holder.session(), &RecordingViewModel::phaseChanged, &holder, [&holder] {
            const Phase phase = holder.session().phase();
            if (phase == Phase::idle || phase == Phase::finished || phase == Phase::failed)
                QTimer::singleShot(0, &holder, &LiveScreenHolder::end);
        });
        auto shown = testing::showScreen(engine, sectionWindow, QUrl(u"qrc:/Tessaro/Recording/tests/SectionWindow.qml"_s),
                                         {{u"holder"_s, QVariant::fromValue(&holder)}}, QSize(900, 900));
        ASSERT_TRUE(shown.root);
        ASSERT_TRUE(testing::visibleItem(shown.root.get(), u"record.micCard"_s));

        // When the user discards (or stops) it
        if (c.stop)
            holder.session().stop();
        else
            holder.session().discard();

        // Then the launcher comes back, and nothing on the way reads a session that is gone
        ASSERT_TRUE(QTest::qWaitFor([&] { return testing::visibleItem(shown.root.get(), u"launcher"_s) != nullptr; }, 5000));
        QTest::qWait(50); // the live screen is deleted from the event loop
        EXPECT_TRUE(warnings.warnings().isEmpty()) << warnings.warnings().join(u"\n"_s).toStdString();
        shown.root.reset();
    }
}

} // namespace
} // namespace tessaro

#include "LiveRecordingScreenTest.moc"
