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
    RootViewModel withoutTeams(*state, false, [] {});
    RootViewModel withTeams(*state, true, [] {});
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
        RootViewModel root(*state, false, [] {});
        state->setSidebarSelection(c.before);

        root.searchEdited(c.text);

        EXPECT_EQ(state->sidebarSelection(), c.after) << c.name;
        EXPECT_EQ(state->meetingSearchText(), c.text) << c.name;
    }
}

TEST_F(RootViewModelTest, DetailScreen_FallsBackToHome)
{
    RootViewModel root(*state, false, [] {});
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
        void stop() override {}
    } session;
    RootViewModel root(*state, false, [] {});
    EXPECT_EQ(root.recordSymbol(), u"record.circle"_s);

    state->setActiveRecording(&session);
    root.showRecordScreen();

    EXPECT_EQ(state->sidebarSelection(), SidebarSection::record);
    EXPECT_EQ(root.recordSymbol(), u"waveform"_s);
    session.current = RecordingSessionState::Phase::finished;
    state->noteRecordingPhaseChanged();
    EXPECT_EQ(root.recordSymbol(), u"record.circle"_s);
}

/// A recording whose phase the test sets; it counts the requests to stop it.
class CountingSession : public RecordingSessionState {
public:
    Phase current = Phase::recording;
    int stopRequests = 0;
    Phase phase() const override { return current; }
    void stop() override { ++stopRequests; }
};

TEST_F(RootViewModelTest, Back_LeavesDiagnosticsForTheSettingsOverview)
{
    // Given the diagnostics opened from the home screen
    RootViewModel root(*state, false, [] {});
    QSignalSpy canGoBack(&root, &RootViewModel::canGoBackChanged);
    EXPECT_FALSE(root.canGoBack());
    root.openDiagnostics();
    EXPECT_EQ(root.detailScreen(), u"settings"_s);
    EXPECT_EQ(state->settingsPage(), SettingsPage::diagnostics);
    EXPECT_TRUE(root.canGoBack());

    // When the user goes back, twice
    root.goBack();
    root.goBack();

    // Then the first returns to the overview and the second does nothing
    EXPECT_EQ(state->settingsPage(), SettingsPage::overview);
    EXPECT_EQ(state->settingsPageName(), u"overview"_s);
    EXPECT_EQ(root.detailScreen(), u"settings"_s);
    EXPECT_FALSE(root.canGoBack());
    EXPECT_GE(canGoBack.count(), 2);
}

TEST_F(RootViewModelTest, Sidebar_ChoosingTheShownSectionReturnsItToItsRoot)
{
    struct Case {
        const char* name;
        QString chosen;
        SidebarSection section;
        SettingsPage page;
        bool navigationReset;
    };
    const Case cases[] = {
        {"Settings again", u"settings"_s, SidebarSection::settings, SettingsPage::overview, true},
        {"another section", u"home"_s, SidebarSection::home, SettingsPage::overview, false},
        {"an unknown section", u"library"_s, SidebarSection::settings, SettingsPage::diagnostics, false},
    };
    for (const Case& c : cases) {
        // Given the diagnostics page of the settings
        RootViewModel root(*state, false, [] {});
        root.openDiagnostics();
        const QUuid navigation = state->navigationResetID();

        // When a sidebar row is chosen
        root.selectSection(c.chosen);

        // Then
        EXPECT_EQ(state->sidebarSelection(), c.section) << c.name;
        EXPECT_EQ(state->settingsPage(), c.page) << c.name;
        EXPECT_EQ(state->navigationResetID() != navigation, c.navigationReset) << c.name;
        EXPECT_EQ(root.canGoBack(), c.page == SettingsPage::diagnostics) << c.name;
    }
}

TEST_F(RootViewModelTest, Back_OnlyFromAPageBelowTheShownSection)
{
    // Given the diagnostics left for the home screen by code (a link, the search field)
    RootViewModel root(*state, false, [] {});
    root.openDiagnostics();
    root.searchEdited(u"budget"_s);

    // Then nothing is left to go back from, and Settings opens again at its overview
    EXPECT_FALSE(root.canGoBack());
    root.selectSection(u"settings"_s);
    EXPECT_EQ(state->settingsPage(), SettingsPage::overview);
    EXPECT_FALSE(root.canGoBack());
}

TEST_F(RootViewModelTest, Quit_AsksFirstOnlyWhileARecordingRuns)
{
    using Phase = RecordingSessionState::Phase;
    struct Case {
        const char* name;
        std::optional<Phase> phase; ///< none: no session was ever started
        bool asks;
    };
    const Case cases[] = {
        {"no recording", std::nullopt, false},
        {"recording", Phase::recording, true},
        {"paused", Phase::paused, true},
        {"starting", Phase::starting, true},
        {"finished", Phase::finished, false},
        {"failed", Phase::failed, false},
    };
    for (const Case& c : cases) {
        CountingSession session;
        if (c.phase) {
            session.current = *c.phase;
            state->setActiveRecording(&session);
        }
        int quits = 0;
        RootViewModel root(*state, false, [&] { ++quits; });
        QSignalSpy asked(&root, &RootViewModel::quitConfirmationRequested);

        root.requestQuit();

        EXPECT_EQ(asked.count(), c.asks ? 1 : 0) << c.name;
        EXPECT_EQ(quits, c.asks ? 0 : 1) << c.name;
        EXPECT_EQ(session.stopRequests, 0) << c.name;
        state->setActiveRecording(nullptr);
    }
}

TEST_F(RootViewModelTest, Quit_ConfirmedStopsTheRecordingFirst)
{
    // Given a running recording, and the question asked
    CountingSession session;
    state->setActiveRecording(&session);
    std::vector<int> stopsAtQuit;
    RootViewModel root(*state, false, [&] { stopsAtQuit.push_back(session.stopRequests); });
    root.requestQuit();
    ASSERT_TRUE(stopsAtQuit.empty());

    // When the user confirms
    root.confirmQuit();

    // Then the recording was stopped before the application ended
    EXPECT_EQ(stopsAtQuit, std::vector<int>{1});
    state->setActiveRecording(nullptr);
}

TEST_F(RootViewModelTest, RecordingStatus_FollowsTheSessionOnEverySection)
{
    using Phase = RecordingSessionState::Phase;
    CountingSession session;
    RootViewModel root(*state, false, [] {});
    QSignalSpy changed(&root, &RootViewModel::recordingStatusChanged);
    EXPECT_EQ(root.recordingStatus(), QString());

    struct Step {
        const char* name;
        Phase phase;
        QString status;
        bool paused;
    };
    const Step steps[] = {
        {"recording", Phase::recording, u"Recording"_s, false},
        {"paused", Phase::paused, u"Recording paused"_s, true},
        {"resumed", Phase::recording, u"Recording"_s, false},
        {"stopping", Phase::stopping, u"Recording"_s, false},
        {"finished", Phase::finished, QString(), false},
    };
    state->setActiveRecording(&session);
    for (const SidebarSection section : {SidebarSection::home, SidebarSection::settings, SidebarSection::meetings}) {
        state->setSidebarSelection(section);
        for (const Step& step : steps) {
            changed.clear();
            session.current = step.phase;
            state->noteRecordingPhaseChanged();

            EXPECT_EQ(root.recordingStatus(), step.status) << step.name;
            EXPECT_EQ(root.recordingPaused(), step.paused) << step.name;
            EXPECT_EQ(changed.count(), 1) << step.name;
        }
    }
    state->setActiveRecording(nullptr);
}

} // namespace
} // namespace tessaro
