#include "ai/InterviewDocumentService.h"
#include "ai/tests/doubles/ScriptedGenerationEngine.h"
#include "meetings/view/InterviewPaneModel.h"
#include "platform/testing/ScreenTesting.h"
#include "store/InterviewDocument.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const auto screenClock = [] { return QDateTime(QDate(2026, 4, 2), QTime(15, 0), Qt::UTC); };

const QByteArray interviewPane = R"(
import QtQuick
import Tessaro.Meetings
InterviewPane {}
)";

/// A stored interview shown in the interview pane, in light and dark.
class InterviewPaneScreenTest : public testing::StoreFixture, public ::testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        QSettings().clear();
        // A failing model is logged by the service; the screen must add nothing of its own.
        m_warnings = std::make_unique<testing::WarningRecorder>(QStringList{u"com.orvanta.tessaro.AI"_s});
        m_engine.addImportPath(u"qrc:/"_s);

        m_meeting = std::make_shared<Meeting>();
        m_meeting->title = u"Hiring Ada"_s;
        m_meeting->status = MeetingStatus::ready;
        m_meeting->isInterview = true;
        const char* const lines[][2] = {
            {"2", "Thanks for having me, it is good to be here."},
            {"1", "What do you build at the moment?"},
            {"2", "Quiet tools for small teams. We ship every week and keep each release small."},
            {"1", "How large is the team?"},
            {"2", "Twelve people, four of them in support."},
            {"1", "Anything you would change?"},
        };
        double at = 2;
        for (const auto& line : lines) {
            m_meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
                QUuid::createUuid(), QString::fromUtf8(line[1]), at, at + 6, Speaker::unknown,
                QString::fromUtf8(line[0]).toLongLong(), false));
            at += 37;
        }
        m_meeting->setSpeakerNames({{2, u"Ada Byron"_s}, {1, u"Sam"_s}});
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save());

        InterviewDocumentService::Environment environment;
        environment.engine = &m_model;
        environment.gate = &m_gate;
        environment.preferredLanguages = [] { return QStringList{u"en"_s}; };
        environment.now = screenClock;
        m_service = std::make_unique<InterviewDocumentService>(environment);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    QString appearance() const { return QString::fromLatin1(GetParam()); }

    void show(InterviewPaneModel& model)
    {
        auto shown = testing::showInAppWindow(m_engine, appearance(), interviewPane,
                                              QUrl(u"qrc:/Tessaro/Meetings/tests/InterviewPane.qml"_s),
                                              {{u"model"_s, QVariant::fromValue(&model)}}, {820, 900});
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_TRUE(m_root);
    }

    void screenshot(const QString& name)
    {
        const QImage image = testing::grabWhenStill(*m_window);
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image, name + u".png"_s);
        EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, m_root.get()), 3.0).toStdString(), "")
            << name.toStdString();
    }

    QString itemText(const QString& name)
    {
        QQuickItem* item = testing::visibleItem(m_root.get(), name);
        return item ? item->property("text").toString() : QString();
    }

    void expectNoWarnings()
    {
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
    }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    std::shared_ptr<Meeting> m_meeting;
    ScriptedGenerationEngine m_model;
    AIModelGate m_gate;
    std::unique_ptr<InterviewDocumentService> m_service;
};

TEST_P(InterviewPaneScreenTest, ShowsAStaleDocumentQuotesAndTheExchanges)
{
    // Given a document made before the interviewer was changed by hand, with audio to play
    InterviewDocument::save(InterviewDocument{{u"Ada leads a support-heavy team of twelve."_s,
                                               u"They ship small releases every week."_s},
                                              {{u"We ship every week and keep each release small"_s, 76.0},
                                               {u"Quiet tools for small teams"_s, std::nullopt}},
                                              screenClock(), u"0-0-0-0"_s},
                            *m_meeting);
    ASSERT_TRUE(store().save());
    InterviewPaneModel model(m_meeting, store(), m_service.get(), screenClock);
    model.setCanPlay(true);

    // When
    show(model);

    // Then
    screenshot(u"meeting-interview-pane-%1"_s.arg(appearance()));
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.interview.stale"_s), nullptr);
    EXPECT_EQ(itemText(u"meeting.interview.generate"_s), u"Regenerate"_s);
    EXPECT_EQ(testing::namedItems(m_root.get(), u"meeting.interview.quote"_s).size(), 2);
    EXPECT_EQ(testing::namedItems(m_root.get(), u"meeting.interview.exchange"_s).size(), 4);
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"meeting.interview.onDeviceNote"_s), nullptr);
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.interview.interviewer"_s), nullptr);
    expectNoWarnings();
}

TEST_P(InterviewPaneScreenTest, GeneratingThenTheFailureMessage)
{
    // Given the model is busy with another request, and will fail this one
    m_model.setScript({std::unexpected(GenerationFailure::failed(u"Out of memory"_s))});
    const QUuid other = QUuid::createUuid();
    ASSERT_TRUE(QCoro::waitFor(m_gate.acquire(other, {})));
    InterviewPaneModel model(m_meeting, store(), m_service.get(), screenClock);
    show(model);
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.interview.onDeviceNote"_s), nullptr);

    // When Generate is pressed
    QQuickItem* button = testing::visibleItem(m_root.get(), u"meeting.interview.generate"_s);
    ASSERT_NE(button, nullptr);
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then it shows progress until the model answers
    ASSERT_TRUE(model.generating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return testing::visibleItem(m_root.get(), u"meeting.interview.progress"_s); }));
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"meeting.interview.generate"_s), nullptr);
    screenshot(u"meeting-interview-pane-generating-%1"_s.arg(appearance()));
    m_gate.release(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.generating(); }));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return itemText(u"meeting.interview.message"_s) == u"Couldn't generate the summary: Out of memory"_s; }));
    expectNoWarnings();
}

TEST_P(InterviewPaneScreenTest, WithoutTranscriptShowsTheEmptyStateAndADisabledButton)
{
    // Given
    m_meeting->segmentsStorage.assign({});
    ASSERT_TRUE(store().save());
    InterviewPaneModel model(m_meeting, store(), m_service.get(), screenClock);

    // When
    show(model);

    // Then
    screenshot(u"meeting-interview-pane-empty-%1"_s.arg(appearance()));
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.interview.empty"_s), nullptr);
    QQuickItem* button = testing::visibleItem(m_root.get(), u"meeting.interview.generate"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(itemText(u"meeting.interview.rolesCaption"_s).startsWith(u"There are no separate speakers"_s));
    expectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Appearances, InterviewPaneScreenTest, ::testing::Values("light", "dark"));

} // namespace
} // namespace tessaro
