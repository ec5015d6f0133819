#include "meetings/list/MeetingsListViewModel.h"
#include "meetings/testing/FixtureStore.h"
#include "meetings/view/MeetingDetailTabs.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetingviews/view/MeetingPhotoImageProvider.h"
#include "memory/MeetingMemoryService.h"
#include "platform/testing/ScreenTesting.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QByteArray listContent = R"(
import QtQuick
import Tessaro.Meetings

MeetingsListView {}
)";

/// The meetings list over the fixture's store and a memory over its file, shown as the window
/// shows it, in each appearance.
class MeetingsListScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { prepareScreenTests(); }

    void SetUp() override
    {
        ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString();
        m_warnings = std::make_unique<WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
        MeetingPhotoImageProvider::install(m_engine, fixture.fileStore());
        m_memory = std::make_unique<MeetingMemoryService>(
            MeetingMemoryService::readOnlyStore(fixture.fileStore(), fixture.databasePath()),
            [](const QString&) { return std::shared_ptr<SentenceEmbedder>(); });
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_list.reset();
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
        m_warnings.reset();
    }

    void showList()
    {
        MeetingScreenServices services(fixture.store(), fixture.fileStore());
        services.memory = m_memory.get();
        m_list = std::make_unique<MeetingsListViewModel>(
            services, MeetingsListViewModel::Actions{{}, {}, [] { return false; }},
            [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
        auto shown = showInAppWindow(m_engine, QString::fromUtf8(GetParam()), listContent,
                                     QUrl(u"qrc:/Tessaro/Meetings/tests/List.qml"_s),
                                     {{u"viewModel"_s, QVariant::fromValue(m_list.get())}}, QSize(900, 720));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_NE(m_root, nullptr);
    }

    void keep(const QString& name)
    {
        const QImage image = grabWhenStill(*m_window);
        ASSERT_FALSE(image.isNull());
        keepScreenshot(image, u"meetings-list-%1-%2.png"_s.arg(name, QString::fromUtf8(GetParam())));
    }

    QQuickItem* shown(const QString& name) const { return visibleItem(m_root.get(), name); }

    FixtureStore fixture;
    std::unique_ptr<MeetingMemoryService> m_memory;
    std::unique_ptr<MeetingsListViewModel> m_list;
    std::unique_ptr<WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(MeetingsListScreenTest, Empty_InvitesToRecord)
{
    showList();

    EXPECT_NE(shown(u"meetings.empty"_s), nullptr);
    EXPECT_EQ(shown(u"meetings.rows"_s), nullptr);
    keep(u"empty"_s);
}

TEST_P(MeetingsListScreenTest, Library_ShowsRowsAndAskAll)
{
    fixture.meetings().addLibrary();
    showList();

    EXPECT_NE(shown(u"meetings.rows"_s), nullptr);
    EXPECT_NE(shown(u"meetings.askAll"_s), nullptr);
    EXPECT_EQ(namedItems(m_root.get(), u"meetings.row"_s).size(), 5);
    keep(u"meetings"_s);
}

TEST_P(MeetingsListScreenTest, LinkToAnotherMeeting_ShowsThatMeetingsScreenInPlace)
{
    // Given the screen of one meeting
    const auto library = fixture.meetings().addLibrary();
    showList();
    ASSERT_TRUE(m_list->openMeetingForQuestions(library.processed->id));
    const auto titleIs = [this](const QString& title) {
        return QTest::qWaitFor([&] {
            QQuickItem* field = shown(u"meeting.title"_s);
            return field && field->property("text").toString() == title;
        });
    };
    ASSERT_TRUE(titleIs(library.processed->title));

    // When one of its links asks for another meeting
    QSignalSpy opened(m_list.get(), &MeetingsListViewModel::openedDetailChanged);
    Q_EMIT m_list->openedDetail()->tabs()->openMeetingRequested(library.followUp->id);
    ASSERT_TRUE(opened.wait(5000));

    // Then that meeting's screen is shown, with its sections
    EXPECT_TRUE(titleIs(library.followUp->title));
    EXPECT_NE(shown(u"meeting.sectionPicker"_s), nullptr);
}

TEST_P(MeetingsListScreenTest, Search_ShowsSnippets)
{
    fixture.meetings().addLibrary();
    showList();

    QSignalSpy finished(m_list.get(), &MeetingsListViewModel::searchFinished);
    m_list->setSearchText(u"tablets"_s);
    ASSERT_TRUE(finished.wait(30000));

    EXPECT_EQ(visibleNames(m_root.get(), u"meetings.snippet"_s).count(u"meetings.snippet"_s), 2);
    keep(u"search"_s);
}

TEST_P(MeetingsListScreenTest, Delete_AsksForConfirmation)
{
    fixture.meetings().addLibrary();
    showList();

    m_list->requestDeletion(0);
    QObject* dialog = m_root->findChild<QObject*>(u"meetings.deleteConfirmation"_s);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(dialog));
    keep(u"delete"_s);
    m_list->cancelDeletion();
}

INSTANTIATE_TEST_SUITE_P(Appearances, MeetingsListScreenTest, ::testing::Values("light", "dark"));

} // namespace
} // namespace tessaro::testing
