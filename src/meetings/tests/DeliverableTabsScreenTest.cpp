#include "DeliverableTabsFixture.h"

#include "designsystem/view/Theme.h"
#include "meetings/view/RelatedMeetingsModel.h"
#include "meetings/view/SpeakersFailureNoticeModel.h"
#include "platform/testing/ScreenTesting.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct TabScreen {
    const char* name;
    const char* content; ///< the QML shown, inside an item `host` that holds `deliverables`
    const char* appearance;
};

const char* const kInsights = "InsightsTabContent { anchors.fill: parent; deliverables: host.deliverables }";
const char* const kMoments = "MomentsTabContent { anchors.fill: parent; deliverables: host.deliverables }";
const char* const kMinutes = "MinutesTabContent { anchors.fill: parent; deliverables: host.deliverables }";
const char* const kActionItems = "ActionItemsTabContent { anchors.fill: parent; deliverables: host.deliverables }";
const char* const kDecisions = "DecisionsTabContent { anchors.fill: parent; deliverables: host.deliverables }";
const char* const kKeyPoints = "MeetingKeyPointsPane { anchors.fill: parent; keyPoints: host.deliverables.keyPoints;"
                               " isPlayable: host.deliverables.isPlayable }";

/// A meeting with every deliverable the tabs show, a failed speaker identification included.
void fillMeeting(Meeting& meeting)
{
    const QDateTime day(QDate(2026, 5, 4), QTime(10, 0));
    meeting.speakersFailureReason = u"Speakers could not be told apart. Try again once the recording is complete."_s;
    meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Launch moves to June."_s,
                                                  QStringList{u"Budget approved"_s}, false));
    meeting.insights.set(std::make_shared<MeetingInsights>(
        QUuid::createUuid(), QStringList{u"Who owns the launch checklist?"_s, u"Do we need legal review?"_s},
        QStringList{u"The supplier may deliver late."_s}, QStringList{u"Ana Ruiz"_s, u"Luis Vega"_s, u"Marta"_s},
        QStringList{u"Small releases reduce risk"_s}, QStringList{u"Ship behind a flag"_s},
        QStringList{u"The Lean Startup"_s}, false));
    meeting.followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"Review the launch plan"_s,
                                                               day.addDays(7).addSecs(5 * 3600), u"Ana Ruiz"_s,
                                                               FollowUpKind::nextMeeting, 0));
    auto sent = std::make_shared<FollowUp>(QUuid::createUuid(), u"Send the budget to finance"_s, day.addDays(3),
                                           std::nullopt, FollowUpKind::deadline, 1);
    sent->calendarEventIdentifier = u"event-1"_s;
    meeting.followUpsStorage.append(sent);
    meeting.followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"Ask Marta about the venue"_s,
                                                               std::nullopt, std::nullopt, FollowUpKind::followUp, 2));
    meeting.keyQuotesStorage.append(std::make_shared<KeyQuote>(QUuid::createUuid(),
                                                               u"If it isn't ready, we don't ship it."_s,
                                                               u"Ana Ruiz"_s, 754.0, 0));
    meeting.keyQuotesStorage.append(std::make_shared<KeyQuote>(QUuid::createUuid(), u"June is realistic."_s,
                                                               std::nullopt, std::nullopt, 1));
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Launch sync"_s,
                                             QStringList{u"Ana Ruiz"_s, u"Luis Vega"_s, u"You"_s}, QStringList{},
                                             u"Next sync in one week."_s);
    minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Launch date"_s,
                                                          QStringList{u"Moves from May to June"_s,
                                                                      u"Marketing informed today"_s}, 0));
    minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Budget"_s,
                                                          QStringList{u"Approved with a 10% reserve"_s}, 1));
    meeting.minutes.set(minutes);
    auto done = std::make_shared<ActionItem>(QUuid::createUuid(), u"Update the launch checklist"_s, u"Luis Vega"_s,
                                             day.addDays(2), Priority::high, true);
    done->reminderIdentifier = u"reminder-1"_s;
    meeting.actionItemsStorage.append(done);
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Book the venue"_s,
                                                                   std::nullopt, day.addDays(9), Priority::medium,
                                                                   false));
    meeting.actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Share the notes"_s,
                                                                   u"Ana Ruiz"_s, std::nullopt, Priority::low, false));
    meeting.decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Launch in June"_s,
                                                               u"The beta needs two more weeks."_s, u"Ana Ruiz"_s));
    meeting.decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Keep the current supplier"_s,
                                                               std::nullopt, std::nullopt));
    const auto mark = [&](double offset, const QString& kind, std::optional<QString> note, const QString& source) {
        auto marker = std::make_shared<MeetingMarker>();
        marker->offsetSeconds = offset;
        marker->kindRaw = kind;
        marker->note = std::move(note);
        marker->source = source;
        meeting.markersStorage.append(marker);
        return marker;
    };
    auto explained = mark(65, u"question"_s, std::nullopt, u"mac"_s);
    explained->explanationTitle = u"Legal review"_s;
    explained->explanationSaid = u"Do we need legal to sign off the terms?"_s;
    explained->explanationWhy = u"It could delay the launch."_s;
    mark(312, u"important"_s, u"Launch date"_s, u"autoWatch"_s);
    mark(754, u"decision"_s, u"June"_s, u"mac"_s);
    mark(1210, u"task"_s, std::nullopt, u"autoWatch"_s);
}

class DeliverableTabsScreen : public testing::DeliverableTabsFixture,
                              public ::testing::WithParamInterface<TabScreen> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QSettings().clear();
        DeliverableTabsFixture::SetUp();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        DeliverableTabsFixture::TearDown();
        m_warnings.reset();
        QSettings().clear();
    }

    QQuickItem* show(const QString& item, const QString& appearance)
    {
        const QByteArray content = "import QtQuick\nimport Tessaro.Meetings\n"
                                   "Item {\n  id: host\n  required property MeetingDeliverableTabs deliverables\n  "
            + item.toUtf8() + "\n}\n";
        auto shown = testing::showInAppWindow(m_engine, appearance, content,
                                              QUrl(u"qrc:/Tessaro/Meetings/tests/Tab.qml"_s),
                                              {{u"deliverables"_s, QVariant::fromValue(m_tabs.get())}}, QSize(720, 760));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        return m_root.get();
    }

    QQmlEngine m_engine;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(DeliverableTabsScreen, DrawsTheFixtureMeeting)
{
    // Given
    fillMeeting(*m_meeting);
    openScreen();
    const QString appearance = QString::fromLatin1(GetParam().appearance);

    // When
    QQuickItem* root = show(QString::fromLatin1(GetParam().content), appearance);
    ASSERT_TRUE(root);
    const QImage image = testing::grabWhenStill(*m_window);

    // Then
    testing::keepScreenshot(image, u"meeting-tab-%1-%2.png"_s.arg(QString::fromLatin1(GetParam().name), appearance));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
    const QString contrast = testing::lowContrastReport(testing::textContrasts(image, root));
    EXPECT_TRUE(contrast.isEmpty()) << contrast.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, DeliverableTabsScreen,
    ::testing::Values(TabScreen{"Insights", kInsights, "light"}, TabScreen{"Insights", kInsights, "dark"},
                      TabScreen{"Moments", kMoments, "light"}, TabScreen{"Moments", kMoments, "dark"},
                      TabScreen{"Minutes", kMinutes, "light"}, TabScreen{"Minutes", kMinutes, "dark"},
                      TabScreen{"ActionItems", kActionItems, "light"}, TabScreen{"ActionItems", kActionItems, "dark"},
                      TabScreen{"Decisions", kDecisions, "light"}, TabScreen{"Decisions", kDecisions, "dark"},
                      TabScreen{"KeyPoints", kKeyPoints, "light"}, TabScreen{"KeyPoints", kKeyPoints, "dark"}),
    [](const auto& info) { return std::string(info.param.name) + "_" + info.param.appearance; });

class SpeakersNoticeScreen : public DeliverableTabsScreen {};

TEST_P(SpeakersNoticeScreen, ShowsReasonAndCopy)
{
    // Given
    fillMeeting(*m_meeting);
    openScreen();
    const QString appearance = QString::fromLatin1(GetParam().appearance);
    const QByteArray content = "import QtQuick\nimport Tessaro.Meetings\n"
                               "Item {\n  id: host\n  required property MeetingDeliverableTabs deliverables\n"
                               "  Column { x: 24; y: 24; width: host.width - 48; spacing: 16\n"
                               "    SpeakersFailureNotice { model: host.deliverables.speakersNotice }\n"
                               "    Row { spacing: 8; BulletRow { width: 300; text: \"A bullet of the summary\" }\n"
                               "      AutoMarkerBadge {} } } }\n";

    // When
    auto shown = testing::showInAppWindow(m_engine, appearance, content, QUrl(u"qrc:/Tessaro/Meetings/tests/N.qml"_s),
                                          {{u"deliverables"_s, QVariant::fromValue(m_tabs.get())}}, QSize(560, 240));
    m_window = std::move(shown.window);
    m_root = std::move(shown.root);
    ASSERT_TRUE(m_root);
    tabs().speakersNotice()->copyErrorDetail();
    const QImage image = testing::grabWhenStill(*m_window);

    // Then: no Retry without a pipeline; the copy button says it copied
    EXPECT_FALSE(testing::visibleItem(m_root.get(), u"meeting.speakersFailed.retry"_s));
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"meeting.speakersFailed.reason"_s));
    testing::keepScreenshot(image, u"meeting-speakers-notice-%1.png"_s.arg(appearance));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appearances, SpeakersNoticeScreen,
                         ::testing::Values(TabScreen{"", "", "light"}, TabScreen{"", "", "dark"}),
                         [](const auto& info) { return std::string(info.param.appearance); });

class MinutesLinkScreen : public DeliverableTabsScreen {};

TEST_P(MinutesLinkScreen, ATopicLinksToTheOtherMeetingAndOpensIt)
{
    // Given the fixture meeting, whose first topic the memory matched with another stored meeting
    fillMeeting(*m_meeting);
    auto planning = std::make_shared<Meeting>();
    planning->title = u"Planning"_s;
    store().context().insert(planning);
    openScreen();
    RelatedMeetingsModel related(m_meeting, store(), nullptr);
    tabs().setRelated(&related);
    MeetingMemoryResult memory;
    const QDateTime discussed(QDate(2026, 4, 20), QTime(12, 0), Qt::UTC);
    memory.topicMatches.insert(m_meeting->minutes->orderedTopics().front()->id,
                               TopicMatch{planning->id, u"Planning"_s, discussed, 0.8});
    related.show(memory);
    QSignalSpy opened(&related, &RelatedMeetingsModel::openMeetingRequested);
    const QString appearance = QString::fromLatin1(GetParam().appearance);

    // When the minutes are shown
    QQuickItem* root = show(QString::fromLatin1(kMinutes), appearance);
    ASSERT_TRUE(root);
    const QImage image = testing::grabWhenStill(*m_window);

    // Then one link shows, under that topic, and a click on it opens the other meeting
    testing::keepScreenshot(image, u"meeting-tab-minutes-topic-link-%1.png"_s.arg(appearance));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
    const QString contrast = testing::lowContrastReport(testing::textContrasts(image, root));
    EXPECT_TRUE(contrast.isEmpty()) << contrast.toStdString();
    QQuickItem* link = testing::visibleItem(root, u"meeting.minutes.topicLink"_s);
    ASSERT_TRUE(link);
    const QPointF centre = link->mapToScene(QPointF(link->width() / 2, link->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUuid(), planning->id);
}

INSTANTIATE_TEST_SUITE_P(Appearances, MinutesLinkScreen,
                         ::testing::Values(TabScreen{"", "", "light"}, TabScreen{"", "", "dark"}),
                         [](const auto& info) { return std::string(info.param.appearance); });

} // namespace
} // namespace tessaro
