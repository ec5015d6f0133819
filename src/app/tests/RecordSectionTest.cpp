#include "app/RecordSection.h"
#include "app/tests/doubles/FixedIntelligenceStatus.h"

#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordScreenModel.h"
#include "recording/view/RecordingViewModel.h"
#include "store/ModelContainerStore.h"

#include "recording/testing/PulseTestServer.h"
#include "recording/testing/SoundServerTest.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::PulseTestServer;

struct SessionCase {
    const char* name;
    std::optional<QString> storedLanguage; ///< "transcriptionLanguage" in Settings; none when never set
    std::optional<QString> meetingLanguage;
    bool reducesMotion;
    std::chrono::milliseconds settle;
};

/// The record section of the application over a private sound server and a real meeting store,
/// with a settle wait the test ends when it chooses.
class RecordSectionTest : public testing::SoundServerFixture<::testing::TestWithParam<SessionCase>> {
protected:
    void SetUp() override
    {
        if (!startSoundServer(PulseTestServer::Inputs::microphone))
            return;
        QSettings().clear();
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {true, false, {}}).value();
        m_state = std::make_unique<AppState>(*m_store, *m_files, nullptr);
    }

    std::unique_ptr<RecordSection> makeSection(bool reducesMotion)
    {
        RecordingSettle settle{
            .reducesMotion = [reducesMotion] { return reducesMotion; },
            .wait =
                [this](std::chrono::milliseconds delay, std::function<void()> then) {
                    m_settleDelays.push_back(delay);
                    m_settleDone = std::move(then);
                    return std::make_unique<QObject>();
                },
        };
        return std::make_unique<RecordSection>(*m_state, false, m_intelligence, std::move(settle));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<AppState> m_state;
    testing::FixedIntelligenceStatus m_intelligence;
    std::vector<std::chrono::milliseconds> m_settleDelays;
    std::function<void()> m_settleDone;
};

TEST_P(RecordSectionTest, FinishedRecording_CarriesTheSettingsLanguageAndSettlesBeforeTheMeetings)
{
    // Given the case's transcription language and motion setting, on the record screen
    const SessionCase& c = GetParam();
    if (c.storedLanguage)
        QSettings().setValue(u"transcriptionLanguage"_s, *c.storedLanguage);
    const auto section = makeSection(c.reducesMotion);
    m_state->setSidebarSelection(SidebarSection::record);
    RecordScreenModel& launcher = *section->launcher();
    launcher.chooseMode(RecordScreenModel::Mode::InPerson);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.canStart(); }, 20000)) << "the microphone never became ready";

    // When a recording starts from the launcher and stops
    launcher.beginRecording();
    ASSERT_TRUE(section->live());
    RecordingViewModel& session = *section->live()->session();
    ASSERT_EQ(session.phase(), RecordingViewModel::Phase::recording) << session.failureMessage().toStdString();
    session.stop();
    ASSERT_EQ(session.phase(), RecordingViewModel::Phase::finished) << session.failureMessage().toStdString();

    // Then the stored meeting carries the language of Settings, none when it is automatic
    const auto meetings = m_store->fetchMeetings().value();
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_EQ(meetings.front()->language, c.meetingLanguage);

    // And the live screen stays for the settle delay, even past the session's own clean-up
    ASSERT_EQ(m_settleDelays, std::vector{c.settle});
    QTest::qWait(50);
    EXPECT_TRUE(section->live());
    EXPECT_EQ(m_state->sidebarSelection(), SidebarSection::record);

    // And when the delay is over, the launcher comes back and the meetings are shown
    m_settleDone();
    EXPECT_FALSE(section->live());
    EXPECT_EQ(m_state->sidebarSelection(), SidebarSection::meetings);
}

TEST_F(RecordSectionTest, SoundServerLost_TheLiveScreenStaysWithTheReasonAndTheLauncherWaitsForTheServer)
{
    // Given a call recording started from the launcher
    const auto section = makeSection(false);
    m_state->setSidebarSelection(SidebarSection::record);
    RecordScreenModel& launcher = *section->launcher();
    launcher.chooseMode(RecordScreenModel::Mode::VideoCall);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.canStart(); }, 20000)) << "the microphone never became ready";
    launcher.beginRecording();
    ASSERT_TRUE(section->live());
    RecordingViewModel& session = *section->live()->session();
    ASSERT_EQ(session.phase(), RecordingViewModel::Phase::recording) << session.failureMessage().toStdString();
    QTest::qWait(500);

    // When the sound server dies
    soundServer().kill();

    // Then the recording is stored, and the live screen stays with the reason instead of settling
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.phase() == RecordingViewModel::Phase::finished; }, 20000));
    EXPECT_EQ(session.interruptionMessage(), CaptureError::of(CaptureError::Code::soundServerLost).message());
    const auto meetings = m_store->fetchMeetings().value();
    ASSERT_EQ(meetings.size(), 1u);
    EXPECT_EQ(meetings.front()->status, MeetingStatus::processingTranscription);
    QTest::qWait(100);
    EXPECT_TRUE(m_settleDelays.empty());
    EXPECT_TRUE(section->showsLive());

    // And the launcher shows the sound server missing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher.ready(); }, 20000));
    for (const ReadinessItem& item : launcher.readiness()->items())
        EXPECT_FALSE(item.ready) << item.title.toStdString();

    // When the user dismisses the reason
    section->dismissLive();

    // Then the launcher comes back and the meetings are shown
    EXPECT_FALSE(section->showsLive());
    EXPECT_FALSE(section->live());
    EXPECT_EQ(m_state->sidebarSelection(), SidebarSection::meetings);

    // And once the server is back, the launcher is ready again
    ASSERT_TRUE(soundServer().restart());
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.ready(); }, 20000));
}

TEST_F(RecordSectionTest, EventRecording_TakesTheEventsTitleOrKeepsTheAutomaticOne)
{
    struct Case {
        const char* name;
        QString eventTitle;
        bool automatic;
    };
    const auto section = makeSection(false);
    RecordScreenModel& launcher = *section->launcher();
    launcher.chooseMode(RecordScreenModel::Mode::InPerson);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.canStart(); }, 20000)) << "the microphone never became ready";
    for (const Case& c : {Case{"named", u"Board review"_s, false}, Case{"blank", u"  "_s, true}}) {
        SCOPED_TRACE(c.name);
        // Given a recording asked for from a calendar event
        m_state->startRecording(UpcomingEvent{u"EV-1"_s, c.eventTitle, {}, {}, std::nullopt, {}, {}});

        // When it starts and stops
        launcher.beginRecording();
        ASSERT_TRUE(section->live());
        RecordingViewModel& session = *section->live()->session();
        ASSERT_EQ(session.phase(), RecordingViewModel::Phase::recording) << session.failureMessage().toStdString();
        session.stop();
        ASSERT_EQ(session.phase(), RecordingViewModel::Phase::finished) << session.failureMessage().toStdString();
        m_settleDone();

        // Then the meeting is named after the event, or keeps its automatic title when the event has none
        const auto meeting = m_store->fetchMeetings().value().front();
        EXPECT_EQ(meeting->titleIsAutomatic, c.automatic);
        EXPECT_EQ(meeting->title.trimmed().isEmpty(), false);
        if (!c.automatic) {
            EXPECT_EQ(meeting->title, c.eventTitle);
        }
        ASSERT_TRUE(m_state->deleteMeeting(meeting).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, RecordSectionTest,
    ::testing::Values(SessionCase{"neverSet", std::nullopt, std::nullopt, false, 600ms},
                      SessionCase{"automatic", u"auto"_s, std::nullopt, false, 600ms},
                      SessionCase{"canadianFrench", u"fr-CA"_s, u"fr-CA"_s, false, 600ms},
                      SessionCase{"spanishReducedMotion", u"es-MX"_s, u"es-MX"_s, true, 200ms}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
