#include "meetings/tests/doubles/InMemoryMeetingTranslation.h"
#include "meetings/tests/doubles/RecordingMeetingExporter.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetings/view/MeetingScreenActions.h"
#include "platform/testing/ScreenTesting.h"
#include "processing/tests/doubles/ProcessingHarness.h"
#include "store/Deliverables.h"
#include "store/Meeting.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QByteArray detailContent = R"(
import QtQuick
import Tessaro.Meetings

MeetingDetailView {}
)";

/// One state of a meeting as the detail screen shows it.
struct ScreenCase {
    const char* name;
    std::function<void(Meeting&)> prepare;
    QStringList shown; ///< object names that must be visible
};

std::shared_ptr<Summary> plannedSummary()
{
    return std::make_shared<Summary>(QUuid::createUuid(), u"The release moves to March."_s,
                                     QStringList{u"Budget approved"_s}, false);
}

const ScreenCase screenCases[] = {
    {"ready",
     [](Meeting& meeting) {
         meeting.set(&Meeting::status, MeetingStatus::ready);
         meeting.summary.set(plannedSummary());
         meeting.set(&Meeting::endedAt, std::optional(meeting.startedAt.addSecs(1830)));
         meeting.set(&Meeting::languageSourceRaw, std::optional(u"detected"_s));
         meeting.set(&Meeting::language, std::optional(u"en-US"_s));
     },
     {u"meeting.ask"_s, u"meeting.share"_s, u"meeting.translate"_s, u"meeting.edit"_s, u"meeting.regenerate"_s,
      u"meeting.delete"_s, u"meeting.tab.summary"_s, u"meeting.tab.keyPoints"_s, u"meeting.tabBody.summary"_s,
      u"meeting.detectedLanguage"_s, u"meeting.aiModel"_s}},
    {"transcribing",
     [](Meeting& meeting) { meeting.set(&Meeting::status, MeetingStatus::processingTranscription); },
     {u"meeting.progress"_s, u"meeting.delete"_s, u"meeting.statusTag"_s}},
    {"minutes-pending",
     [](Meeting& meeting) { meeting.set(&Meeting::status, MeetingStatus::ready); },
     {u"meeting.minutesPending"_s, u"meeting.minutesPending.retry"_s, u"meeting.minutesPending.copyErrorDetail"_s,
      u"meeting.ask"_s}},
    {"failed",
     [](Meeting& meeting) {
         meeting.set(&Meeting::status, MeetingStatus::failed);
         meeting.set(&Meeting::failureReason,
                     std::optional(u"The minutes couldn't be written.\n\nTry again in a moment; your transcript is safe."_s));
     },
     {u"meeting.failed"_s, u"meeting.failed.retry"_s, u"meeting.failed.retranscribe"_s,
      u"meeting.failed.copyErrorDetail"_s}},
    {"stalled",
     [](Meeting& meeting) {
         meeting.set(&Meeting::status, MeetingStatus::processingTranscription);
         meeting.set(&Meeting::failureReason, std::optional(u"Velmora quit while transcribing."_s));
     },
     {u"meeting.stalled"_s, u"meeting.stalled.retry"_s, u"meeting.failed.copyErrorDetail"_s}},
    {"minutes-incomplete",
     [](Meeting& meeting) {
         meeting.set(&Meeting::status, MeetingStatus::failed);
         meeting.summary.set(plannedSummary());
         meeting.set(&Meeting::aiPendingReason, std::optional(u"The action items couldn't be written."_s));
     },
     {u"meeting.minutesIncomplete"_s, u"meeting.minutesPending.retry"_s, u"meeting.tabBody.summary"_s}},
    {"speaker-suggestions",
     [](Meeting& meeting) {
         meeting.set(&Meeting::status, MeetingStatus::ready);
         meeting.summary.set(plannedSummary());
         meeting.setSpeakerSuggestions({{2, SpeakerSuggestion{QUuid::createUuid(), u"Ana Ruiz"_s, 0.91}}});
     },
     {u"meeting.speakerSuggestions"_s, u"meeting.speakerSuggestion.2"_s}},
};

class MeetingDetailScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    /// A stored meeting with its audio here and a short transcript of two speakers.
    std::shared_ptr<Meeting> meeting()
    {
        auto meeting = m_harness.addRecordedMeeting();
        auto segments = ProcessingHarness::shortTranscript();
        segments[1].speakerIndex = 2;
        m_harness.setTranscript(*meeting, segments);
        meeting->set(&Meeting::title, u"Quarterly planning"_s);
        meeting->set(&Meeting::mode, MeetingMode::videoCall);
        return meeting;
    }

    bool show(MeetingDetailViewModel& screen, const QString& appearance)
    {
        auto shown = testing::showInAppWindow(m_engine, appearance, detailContent,
                                              QUrl(u"qrc:/Tessaro/Meetings/tests/Detail.qml"_s),
                                              {{u"detail"_s, QVariant::fromValue(&screen)}}, QSize(980, 760));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        return m_root != nullptr;
    }

    QQuickItem* shownItem(const QString& name) const { return testing::visibleItem(m_root.get(), name); }

    void click(const QString& name)
    {
        QQuickItem* item = shownItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    void keep(const QString& fileName)
    {
        const QImage image = testing::grabWhenStill(*m_window);
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image, fileName);
    }

    MeetingScreenServices services()
    {
        MeetingScreenServices services(*m_harness.store, m_harness.fileStore);
        services.processing = &m_harness.coordinator();
        // With a translation service, so the toolbar offers "Translate…".
        services.actions.translation = [this](QObject* parent) -> MeetingTranslationState* {
            m_translation = new InMemoryMeetingTranslation;
            m_translation->setParent(parent);
            return m_translation;
        };
        // With an exporter, so the toolbar offers "Share".
        m_exporter.formats = {MeetingExportService::Format::pdf};
        services.actions.exporter = &m_exporter;
        return services;
    }

    ProcessingHarness m_harness;
    RecordingMeetingExporter m_exporter;
    /// The translation of the screen made last.
    InMemoryMeetingTranslation* m_translation = nullptr;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_F(MeetingDetailScreenTest, EachProcessingState_LightAndDark)
{
    for (const ScreenCase& c : screenCases) {
        for (const char* appearance : {"light", "dark"}) {
            SCOPED_TRACE(std::string(c.name) + " " + appearance);
            // Given a meeting in one state
            auto shownMeeting = meeting();
            c.prepare(*shownMeeting);
            ASSERT_TRUE(m_harness.store->save());
            MeetingDetailViewModel screen(services(), shownMeeting);

            // When its screen is shown
            ASSERT_TRUE(show(screen, QString::fromLatin1(appearance)));

            // Then it shows what the state calls for, without a QML warning
            for (const QString& name : c.shown)
                EXPECT_TRUE(shownItem(name)) << name.toStdString();
            keep(u"meeting-detail-%1-%2.png"_s.arg(QString::fromLatin1(c.name), QString::fromLatin1(appearance)));
            EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
            m_root.reset();
            m_window.reset();
        }
    }
}

TEST_F(MeetingDetailScreenTest, SectionPicker_ShowsTheChosenTabAndItsEmptyState)
{
    // Given a ready meeting with a summary and no action items
    auto shownMeeting = meeting();
    shownMeeting->set(&Meeting::status, MeetingStatus::ready);
    shownMeeting->summary.set(plannedSummary());
    ASSERT_TRUE(m_harness.store->save());
    MeetingDetailViewModel screen(services(), shownMeeting);
    ASSERT_TRUE(show(screen, u"light"_s));

    // When the action items segment is clicked, Then it is chosen and says what will appear
    click(u"meeting.tab.actionItems"_s);
    EXPECT_EQ(screen.selectedTabName(), u"actionItems"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownItem(u"meeting.emptyState.actionItems"_s) != nullptr; }));
    // When the transcript segment is clicked, Then its section is made
    click(u"meeting.tab.transcript"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownItem(u"meeting.tabBody.transcript"_s) != nullptr; }));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_F(MeetingDetailScreenTest, DeleteConfirmation_LightAndDark)
{
    for (const char* appearance : {"light", "dark"}) {
        SCOPED_TRACE(appearance);
        // Given a ready meeting's screen
        auto shownMeeting = meeting();
        shownMeeting->set(&Meeting::status, MeetingStatus::ready);
        ASSERT_TRUE(m_harness.store->save());
        MeetingDetailViewModel screen(services(), shownMeeting);
        ASSERT_TRUE(show(screen, QString::fromLatin1(appearance)));
        QSignalSpy closed(&screen, &MeetingDetailViewModel::closeRequested);

        // When "Delete meeting" is clicked, Then it asks first
        click(u"meeting.delete"_s);
        ASSERT_TRUE(screen.confirmDelete());
        QQuickItem* overlay = testing::overlayItem(*m_window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return testing::visibleItem(overlay, u"meeting.deleteConfirmation.delete"_s); }));
        keep(u"meeting-detail-delete-confirmation-%1.png"_s.arg(QString::fromLatin1(appearance)));
        EXPECT_EQ(closed.count(), 0);

        // When "Delete" is chosen, Then the meeting is gone and the screen asks to close
        QQuickItem* confirm = testing::visibleItem(overlay, u"meeting.deleteConfirmation.delete"_s);
        const QPointF centre = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(screen.isAvailable());
        EXPECT_FALSE(screen.confirmDelete());
        m_root.reset();
        m_window.reset();
    }
}

TEST_F(MeetingDetailScreenTest, EditMinutes_OpensTheEditorOverTheScreenAndEscapeWritesNothing)
{
    // Given a ready meeting with minutes on its screen
    auto shownMeeting = meeting();
    shownMeeting->set(&Meeting::status, MeetingStatus::ready);
    shownMeeting->summary.set(plannedSummary());
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Planning minutes"_s, QStringList{u"Ana"_s},
                                             QStringList(), std::nullopt);
    shownMeeting->minutes.set(minutes);
    ASSERT_TRUE(m_harness.store->save());
    MeetingDetailViewModel screen(services(), shownMeeting);
    ASSERT_TRUE(show(screen, u"light"_s));
    ASSERT_TRUE(screen.actions()->commands()->editMinutesEnabled());

    // When the Edit menu asks for the minutes editor
    screen.actions()->commands()->editMinutes();

    // Then the sheet opens over the screen with the minutes' title
    QQuickItem* overlay = testing::overlayItem(*m_window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return testing::visibleItem(overlay, u"meeting.minutesEditor.title"_s); }));
    EXPECT_EQ(screen.actions()->sheets()->sheet(), u"minutesEditor"_s);
    EXPECT_EQ(testing::visibleItem(overlay, u"meeting.minutesEditor.title"_s)->property("text").toString(),
              u"Planning minutes"_s);

    // When Escape is pressed, Then it closes and the minutes stay as they were
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.actions()->sheets()->sheet().isEmpty(); }));
    EXPECT_FALSE(minutes->edited);
    EXPECT_FALSE(minutes->isDirty());
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_F(MeetingDetailScreenTest, Teardown_IsSilentWhicheverGoesFirst)
{
    struct Case {
        const char* name;
        bool viewModelFirst;
    };
    const Case cases[] = {
        {"the view model goes before its view", true},
        {"the view goes before its view model", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Given a ready meeting's screen with a translation on show and a sheet open
        auto shownMeeting = meeting();
        shownMeeting->set(&Meeting::status, MeetingStatus::ready);
        shownMeeting->summary.set(plannedSummary());
        ASSERT_TRUE(m_harness.store->save());
        auto screen = std::make_unique<MeetingDetailViewModel>(services(), shownMeeting);
        ASSERT_TRUE(m_translation);
        m_translation->language = u"es"_s;
        m_translation->setShowsTranslation(true);
        ASSERT_TRUE(show(*screen, u"light"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem(u"meeting.translation.toggle"_s) != nullptr; }));
        screen->actions()->sheets()->editContext();
        QCoreApplication::processEvents();
        m_warnings->clear();

        // When both go, in this order
        if (c.viewModelFirst)
            screen.reset();
        QCoreApplication::processEvents();
        m_root.reset();
        m_window.reset();
        screen.reset();
        QCoreApplication::processEvents();

        // Then nothing was printed
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
    }
}

} // namespace
} // namespace tessaro
