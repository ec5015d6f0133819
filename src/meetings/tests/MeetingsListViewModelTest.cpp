#include "meetings/list/MeetingsListViewModel.h"
#include "meetings/testing/FixtureStore.h"
#include "meetings/view/MeetingDetailTabs.h"
#include "meetings/view/MeetingDetailViewModel.h"
#include "meetings/view/MeetingScreenActions.h"
#include "memory/MeetingMemoryService.h"

#include <qcoro/qcorosignal.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

/// Holds every debounce wait until the test releases it.
class HeldSleeps : public QObject {
    Q_OBJECT
public:
    int waiting = 0;
    void releaseAll() { Q_EMIT released(); }
Q_SIGNALS:
    void released();
};

class MeetingsListViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString(); }

    /// The list over the fixture's store, with the memory when `withMemory`.
    std::unique_ptr<MeetingsListViewModel> makeList(bool withMemory = true)
    {
        if (withMemory && !memory) {
            memory = std::make_unique<MeetingMemoryService>(
                MeetingMemoryService::readOnlyStore(fixture.fileStore(), fixture.databasePath()),
                [](const QString&) { return std::shared_ptr<SentenceEmbedder>(); });
        }
        MeetingScreenServices services(fixture.store(), fixture.fileStore());
        services.memory = withMemory ? memory.get() : nullptr;
        MeetingsListViewModel::Actions actions{
            [this](const std::shared_ptr<Meeting>& meeting) -> std::expected<void, StoreError> {
                if (deletionFails)
                    return std::unexpected(StoreError{StoreError::Code::saveFailed, u"disk full"_s});
                return fixture.store().deleteMeeting(meeting);
            },
            [this] { ++recordScreenRequests; },
            [this] { return appearances++ == 0; },
        };
        auto sleep = [this](std::chrono::milliseconds) -> QCoro::Task<> {
            if (holdSleeps) {
                ++sleeps.waiting;
                co_await qCoro(&sleeps, &HeldSleeps::released);
            }
        };
        auto list = std::make_unique<MeetingsListViewModel>(services, actions, sleep);
        tester = std::make_unique<QAbstractItemModelTester>(list->rows(),
                                                           QAbstractItemModelTester::FailureReportingMode::Warning);
        return list;
    }

    /// Types `text` into the search and waits for its hits.
    static void search(MeetingsListViewModel& list, const QString& text)
    {
        QSignalSpy finished(&list, &MeetingsListViewModel::searchFinished);
        list.setSearchText(text);
        ASSERT_TRUE(finished.count() > 0 || finished.wait(5000)) << text.toStdString();
    }

    static QStringList titles(const MeetingsListViewModel& list)
    {
        QStringList result;
        for (const auto& row : list.rows()->rows())
            result.append(row.meeting->title);
        return result;
    }

    static QVariant role(const MeetingsListViewModel& list, int row, int role)
    {
        return list.rows()->data(list.rows()->index(row), role);
    }

    FixtureStore fixture;
    std::unique_ptr<MeetingMemoryService> memory;
    std::unique_ptr<QAbstractItemModelTester> tester;
    HeldSleeps sleeps;
    bool holdSleeps = false;
    bool deletionFails = false;
    int recordScreenRequests = 0;
    int appearances = 0;
};

TEST_F(MeetingsListViewModelTest, NoMeetings_ShowsTheEmptyStateAlsoWhileSearching)
{
    // Given
    auto list = makeList();
    list->start();

    // When / Then
    EXPECT_EQ(list->content(), u"empty"_s);
    EXPECT_FALSE(list->showsAskAll());
    list->setSearchText(u"budget"_s);
    EXPECT_EQ(list->content(), u"empty"_s);
    list->recordFirstMeeting();
    EXPECT_EQ(recordScreenRequests, 1);
}

TEST_F(MeetingsListViewModelTest, Library_ListsMeetingsNewestFirst)
{
    // Given
    fixture.meetings().addLibrary();

    // When
    auto list = makeList();
    list->start();

    // Then
    EXPECT_EQ(list->content(), u"list"_s);
    EXPECT_TRUE(list->showsAskAll());
    EXPECT_EQ(titles(*list), (QStringList{u"Customer interview with Northwind"_s, u"Atlas launch follow-up"_s,
                                          u"Design critique"_s, u"Vendor call"_s, FixtureMeetings::processedTitle()}));
    EXPECT_FALSE(role(*list, 0, MeetingListModel::HasSnippetRole).toBool());
    EXPECT_EQ(role(*list, 0, MeetingListModel::CardRole).value<MeetingCardData>().title(),
              u"Customer interview with Northwind"_s);
}

TEST_F(MeetingsListViewModelTest, CardEntrance_PlaysOnlyOnTheFirstScreen)
{
    auto list = makeList();

    list->start();
    EXPECT_TRUE(list->cardAppearDeadline().isValid());
    list->start();
    EXPECT_FALSE(list->cardAppearDeadline().isValid());
}

TEST_F(MeetingsListViewModelTest, Search_ShowsRankedMeetingsWithHighlightedSnippets)
{
    // Given
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();

    // When
    search(*list, u"  tablets  "_s);

    // Then: both launch meetings talk about tablets, nothing else does.
    EXPECT_EQ(list->content(), u"list"_s);
    EXPECT_EQ(list->searchedQuery(), u"tablets"_s);
    const QStringList found = titles(*list);
    EXPECT_EQ(found.size(), 2);
    EXPECT_TRUE(found.contains(FixtureMeetings::processedTitle()));
    EXPECT_TRUE(found.contains(u"Atlas launch follow-up"_s));
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(role(*list, row, MeetingListModel::HasSnippetRole).toBool());
        EXPECT_FALSE(role(*list, row, MeetingListModel::SnippetTitleRole).toString().isEmpty());
        EXPECT_TRUE(role(*list, row, MeetingListModel::SnippetTextRole).toString().contains(u"</span>"_s));
    }
}

TEST_F(MeetingsListViewModelTest, Search_TitleHitShowsNoSnippet)
{
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();

    search(*list, u"Northwind"_s);

    ASSERT_EQ(titles(*list), QStringList{u"Customer interview with Northwind"_s});
    EXPECT_FALSE(role(*list, 0, MeetingListModel::HasSnippetRole).toBool());
}

TEST_F(MeetingsListViewModelTest, Search_WithoutHits_SaysSoOnceFinished)
{
    // Given
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();
    holdSleeps = true;

    // When: the search waits
    list->setSearchText(u"zeppelin"_s);

    // Then
    EXPECT_EQ(list->content(), u"searching"_s);
    QSignalSpy finished(list.get(), &MeetingsListViewModel::searchFinished);
    sleeps.releaseAll();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(list->content(), u"noResults"_s);
    EXPECT_EQ(list->trimmedQuery(), u"zeppelin"_s);
}

TEST_F(MeetingsListViewModelTest, Search_BlankText_ListsEverythingWithoutSearching)
{
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();
    search(*list, u"tablets"_s);

    list->setSearchText(u"   "_s);

    EXPECT_EQ(titles(*list).size(), 5);
    EXPECT_TRUE(list->searchHits().empty());
    EXPECT_TRUE(list->searchedQuery().isEmpty());
}

TEST_F(MeetingsListViewModelTest, Search_NewerTextSupersedesTheRunningOne)
{
    // Given
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();
    holdSleeps = true;

    // When: a first search is overtaken before it ran
    list->setSearchText(u"Northwind"_s);
    list->setSearchText(u"critique"_s);
    QSignalSpy finished(list.get(), &MeetingsListViewModel::searchFinished);
    sleeps.releaseAll();
    ASSERT_TRUE(finished.wait(5000));
    QTest::qWait(50);

    // Then: only the newer run is applied
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(list->searchedQuery(), u"critique"_s);
    EXPECT_EQ(titles(*list), QStringList{u"Design critique"_s});
}

TEST_F(MeetingsListViewModelTest, Delete_AfterConfirmation_RemovesTheMeeting)
{
    // Given
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();

    // When
    list->requestDeletion(0);
    ASSERT_TRUE(list->confirmingDeletion());
    EXPECT_EQ(list->pendingDeletionTitle(), u"Customer interview with Northwind"_s);
    list->confirmDeletion();

    // Then
    EXPECT_FALSE(list->confirmingDeletion());
    EXPECT_TRUE(list->deletionError().isEmpty());
    EXPECT_EQ(titles(*list).size(), 4);
    EXPECT_FALSE(titles(*list).contains(u"Customer interview with Northwind"_s));
}

TEST_F(MeetingsListViewModelTest, Delete_Failing_ReportsAndKeepsTheMeeting)
{
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();
    deletionFails = true;

    list->requestDeletion(1);
    list->confirmDeletion();

    EXPECT_EQ(list->deletionError(), (StoreError{StoreError::Code::saveFailed, {}}.message()));
    EXPECT_FALSE(list->confirmingDeletion());
    EXPECT_EQ(titles(*list).size(), 5);
    list->dismissDeletionError();
    EXPECT_TRUE(list->deletionError().isEmpty());
}

TEST_F(MeetingsListViewModelTest, Delete_Cancelled_ChangesNothing)
{
    fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();

    list->requestDeletion(0);
    list->cancelDeletion();

    EXPECT_FALSE(list->confirmingDeletion());
    EXPECT_EQ(titles(*list).size(), 5);
}

TEST_F(MeetingsListViewModelTest, Open_ShowsTheDetailScreenUntilBack)
{
    // Given
    const auto library = fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();

    // When
    list->open(4);

    // Then
    ASSERT_NE(list->openedDetail(), nullptr);
    EXPECT_EQ(list->openedDetail()->meeting(), library.processed);
    EXPECT_EQ(list->selectedMeeting(), library.processed->id);
    EXPECT_TRUE(role(*list, 4, MeetingListModel::IsSelectedRole).toBool());
    list->closeDetail();
    EXPECT_EQ(list->openedDetail(), nullptr);
}

TEST_F(MeetingsListViewModelTest, Requests_OpenStoredMeetingsOnly)
{
    // Given
    const auto library = fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();

    // When: an unknown meeting is asked for
    list->openRequestedMeeting(QUuid::createUuid());
    QCoreApplication::processEvents();
    EXPECT_EQ(list->openedDetail(), nullptr);
    EXPECT_FALSE(list->openMeetingForQuestions(QUuid::createUuid()));

    // Then: a stored one opens after the queued work
    QSignalSpy opened(list.get(), &MeetingsListViewModel::openedDetailChanged);
    list->openRequestedMeeting(library.failed->id);
    EXPECT_EQ(list->openedDetail(), nullptr);
    ASSERT_TRUE(opened.wait(1000));
    EXPECT_EQ(list->openedDetail()->meeting(), library.failed);
    EXPECT_TRUE(list->openMeetingForQuestions(library.processed->id));
    EXPECT_EQ(list->openedDetail()->meeting(), library.processed);
}

TEST_F(MeetingsListViewModelTest, LinksOfTheOpenScreen_OpenTheOtherMeetingInItsPlace)
{
    // Given the screen of one meeting
    const auto library = fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();
    ASSERT_TRUE(list->openMeetingForQuestions(library.processed->id));
    QSignalSpy opened(list.get(), &MeetingsListViewModel::openedDetailChanged);

    // When a related meeting or topic link asks for another meeting
    Q_EMIT list->openedDetail()->tabs()->openMeetingRequested(library.followUp->id);

    // Then that meeting's screen replaces it once the link's signal has returned
    EXPECT_EQ(list->openedDetail()->meeting(), library.processed);
    ASSERT_TRUE(opened.wait(1000));
    EXPECT_EQ(list->openedDetail()->meeting(), library.followUp);

    // And a moment cited in another meeting opens that meeting too; a deleted one opens nothing
    Q_EMIT list->openedDetail()->actions()->sheets()->citedMomentRequested(library.processed->id, 12);
    ASSERT_TRUE(opened.wait(1000));
    EXPECT_EQ(list->openedDetail()->meeting(), library.processed);
    Q_EMIT list->openedDetail()->actions()->sheets()->citedMomentRequested(QUuid::createUuid(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->openedDetail()->meeting(), library.processed);
}

TEST_F(MeetingsListViewModelTest, AskAll_CitedMomentClosesTheSheetAndOpensTheMeeting)
{
    // Given
    const auto library = fixture.meetings().addLibrary();
    auto list = makeList();
    list->start();
    list->openAskAll();
    ASSERT_TRUE(list->askingAll());

    // When
    list->openMoment(library.followUp->id.toString(), 42);

    // Then
    EXPECT_FALSE(list->askingAll());
    ASSERT_NE(list->openedDetail(), nullptr);
    EXPECT_EQ(list->openedDetail()->meeting(), library.followUp);

    // A deleted meeting's moment only closes the sheet.
    list->closeDetail();
    list->openAskAll();
    list->openMoment(QUuid::createUuid().toString(), 1);
    EXPECT_FALSE(list->askingAll());
    EXPECT_EQ(list->openedDetail(), nullptr);
}

TEST_F(MeetingsListViewModelTest, StoreChanges_AreFollowed)
{
    // Given
    auto list = makeList();
    list->start();
    ASSERT_EQ(list->content(), u"empty"_s);

    // When
    fixture.meetings().addFailedMeeting();

    // Then
    EXPECT_EQ(list->content(), u"list"_s);
    EXPECT_EQ(titles(*list), QStringList{u"Vendor call"_s});
    EXPECT_FALSE(list->showsAskAll());
}

} // namespace
} // namespace tessaro::testing

#include "MeetingsListViewModelTest.moc"
