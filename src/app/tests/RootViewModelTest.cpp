#include "app/view/RootViewModel.h"

#include "store/ModelContainerStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class RootViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {true, false, {}}).value();
        state = std::make_unique<AppState>(*m_store, *m_files, nullptr);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<AppState> state;
};

TEST_F(RootViewModelTest, Sidebar_ListsTeamsOnlyWithAWorkspace)
{
    RootViewModel withoutTeams(*state, false);
    RootViewModel withTeams(*state, true);
    QAbstractItemModelTester tester(withTeams.sections());

    EXPECT_EQ(withoutTeams.sections()->rowCount(), 5);
    EXPECT_EQ(withoutTeams.sections()->rowOf(u"teams"_s), -1);
    EXPECT_EQ(withTeams.sections()->rowCount(), 6);
    EXPECT_EQ(withTeams.sections()->rowOf(u"teams"_s), 4);
    EXPECT_EQ(withTeams.sections()->data(withTeams.sections()->index(0), SidebarModel::TitleRole).toString(), u"Home"_s);
}

TEST_F(RootViewModelTest, Search_ShowsMeetingsOnlyForNonBlankText)
{
    struct Case {
        const char* name;
        SidebarSection before;
        QString text;
        SidebarSection after;
    };
    const Case cases[] = {
        {"blank keeps the section", SidebarSection::calendar, u"  \n "_s, SidebarSection::calendar},
        {"a letter on the calendar", SidebarSection::calendar, u"b"_s, SidebarSection::meetings},
        {"a letter on the record screen", SidebarSection::record, u"budget"_s, SidebarSection::meetings},
        {"already on meetings", SidebarSection::meetings, u"q"_s, SidebarSection::meetings},
        {"clearing keeps meetings", SidebarSection::meetings, u""_s, SidebarSection::meetings},
    };
    for (const Case& c : cases) {
        RootViewModel root(*state, false);
        state->setSidebarSelection(c.before);

        root.searchEdited(c.text);

        EXPECT_EQ(state->sidebarSelection(), c.after) << c.name;
        EXPECT_EQ(state->meetingSearchText(), c.text) << c.name;
    }
}

TEST_F(RootViewModelTest, DetailScreen_FallsBackToHome)
{
    RootViewModel root(*state, false);
    QSignalSpy changed(&root, &RootViewModel::detailScreenChanged);

    state->setSidebarSelection(std::nullopt);
    EXPECT_EQ(root.detailScreen(), u"home"_s);
    state->setSidebarSelection(SidebarSection::teams);
    EXPECT_EQ(root.detailScreen(), u"home"_s); // no workspace: Teams shows the home screen
    state->setSidebarSelection(SidebarSection::settings);
    EXPECT_EQ(root.detailScreen(), u"settings"_s);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(RootViewModelTest, RecordButton_SelectsRecordAndShowsTheRecordingSymbol)
{
    class Session : public RecordingSessionState {
    public:
        Phase current = Phase::recording;
        Phase phase() const override { return current; }
    } session;
    RootViewModel root(*state, false);
    EXPECT_EQ(root.recordSymbol(), u"record.circle"_s);

    state->setActiveRecording(&session);
    root.showRecordScreen();

    EXPECT_EQ(state->sidebarSelection(), SidebarSection::record);
    EXPECT_EQ(root.recordSymbol(), u"waveform"_s);
    session.current = RecordingSessionState::Phase::finished;
    state->noteRecordingPhaseChanged();
    EXPECT_EQ(root.recordSymbol(), u"record.circle"_s);
}

} // namespace
} // namespace tessaro
