// The recording session on its own, as live speakers, captions and the pipeline use it: no view,
// the production capture on a private sound server, the system clock and beat, a real library.
#include "recording/RecordingSession.h"

#include "recording/CaptureFactory.h"
#include "store/ModelContainerStore.h"
#include "store/Recording.h"

#include "recording/testing/SoundServerTest.h"
#include "recording/testing/TrackFile.h"
#include "doubles/FixedCapturePermissions.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

using testing::PulseTestServer;
using testing::TrackFile;
using Phase = RecordingSession::Phase;

struct SessionCase {
    const char* name;
    MeetingMode mode;
    std::vector<TrackKind> tracks; ///< the kinds of the stored tracks, in order
};

// What the live consumer heard of each track kind, as a running loudness; fed from the capture
// threads.
class LiveLevels {
public:
    void add(std::span<const float> samples, TrackKind kind)
    {
        double squares = 0;
        for (float sample : samples)
            squares += double(sample) * sample;
        std::lock_guard lock(m_mutex);
        Level& level = m_levels[std::size_t(kind)];
        level.squares += squares;
        level.count += samples.size();
    }

    // Whether every one of the kinds is as loud overall as the stored tracks must be.
    bool allAudible(const std::vector<TrackKind>& kinds) const
    {
        std::lock_guard lock(m_mutex);
        return std::ranges::all_of(kinds, [&](TrackKind kind) {
            const Level& level = m_levels[std::size_t(kind)];
            return level.count > 0 && std::sqrt(level.squares / double(level.count)) > 0.02;
        });
    }

private:
    struct Level {
        double squares = 0;
        std::size_t count = 0;
    };
    mutable std::mutex m_mutex;
    std::array<Level, 3> m_levels;
};

class RecordingSessionTest : public testing::SoundServerFixture<::testing::TestWithParam<SessionCase>> {
protected:
    void SetUp() override
    {
        if (!startSoundServer(PulseTestServer::Inputs::microphone))
            return;
        QSettings settings;
        settings.clear();
        settings.setValue(u"audioQuality"_s, u"voice"_s);
        ASSERT_TRUE(m_folder.isValid());
        m_fileStore = FileStore::create(m_folder.path()).value();
        m_store = ModelContainerStore::open(*m_fileStore, {false, false, databasePath()}).value();
        m_capture = makeAudioCaptureService(m_permissions, m_folder.path());
    }

    QString databasePath() const { return m_folder.filePath(u"meetings.store"_s); }

    // The meetings as a second connection reads them from the database file.
    std::vector<std::shared_ptr<Meeting>> storedMeetings()
    {
        auto reader = ModelContainerStore::open(*m_fileStore, {false, true, databasePath()});
        EXPECT_TRUE(reader.has_value());
        if (!reader)
            return {};
        m_readers.push_back(std::move(*reader));
        return m_readers.back()->fetchMeetings().value();
    }

    QTemporaryDir m_folder;
    std::optional<FileStore> m_fileStore;
    std::unique_ptr<ModelContainerStore> m_store;
    std::vector<std::unique_ptr<ModelContainerStore>> m_readers;
    testing::FixedCapturePermissions m_permissions;
    std::unique_ptr<AudioCaptureService> m_capture;
};

TEST_P(RecordingSessionTest, RecordsAFewSecondsAndStoresTheMeetingWithItsTracks)
{
    const SessionCase& row = GetParam();
    const QString speech = PulseTestServer::speechWav();
    ASSERT_FALSE(speech.isEmpty()) << "espeak-ng and sox make the test speech";

    // Given a session on the system clock and beat, with speech on the microphone and on the
    // output, and a live consumer beside it
    RecordingSession session(row.mode, *m_capture, *m_store, *m_fileStore,
                             RecordingSession::Environment::system([] { return std::optional<QString>(u"en"_s); }));
    std::vector<std::shared_ptr<Meeting>> finished;
    session.setOnFinished([&](const std::shared_ptr<Meeting>& meeting) { finished.push_back(meeting); });
    LiveLevels live;
    session.setLiveAudioConsumer([&](std::span<const float> samples, TrackKind kind) { live.add(samples, kind); });
    auto microphoneSound = soundServer().play(speech, u"micsink"_s);
    auto outputSound = soundServer().play(speech, u"tsink"_s);

    // When it records for at least two seconds of beats, and until the speech has reached every
    // track (a busy machine can start the players late), then stops
    session.start(u"Design review"_s);
    ASSERT_EQ(session.phase(), Phase::recording) << session.failureMessage().toStdString();
    const QUuid id = session.meetingID();
    ASSERT_FALSE(id.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.elapsed() >= 2.0 && live.allAudible(row.tracks); }, 20000))
        << "the speech never reached every track";
    const double recordedSeconds = session.elapsed();
    session.stop();

    // Then the session finished once, and the library holds the meeting with one recording of
    // the mode's tracks, each a file of speech as long as the recording
    ASSERT_EQ(session.phase(), Phase::finished) << session.failureMessage().toStdString();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished.front()->id, id);

    const auto meetings = storedMeetings();
    ASSERT_EQ(meetings.size(), 1u);
    const auto& meeting = meetings.front();
    EXPECT_EQ(meeting->id, id);
    EXPECT_EQ(meeting->title, u"Design review"_s);
    EXPECT_EQ(meeting->mode, row.mode);
    EXPECT_EQ(meeting->language, u"en"_s);
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    ASSERT_TRUE(meeting->endedAt.has_value());
    ASSERT_EQ(meeting->recordingsStorage.size(), 1u);
    const auto& recording = meeting->recordingsStorage.items().front();
    // The tracks' measured length: what the sound server delivered, never past the clock by more
    // than a buffer and what arrived while stopping ran (a busy machine stretches both), and short
    // of it only by what a busy machine kept the server from delivering
    EXPECT_LE(recording->durationSeconds, recordedSeconds + 0.5);
    EXPECT_GT(recording->durationSeconds, recordedSeconds / 2);
    const auto& tracks = recording->tracksStorage.items();
    ASSERT_EQ(tracks.size(), row.tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        SCOPED_TRACE(tracks[i]->relativePath.toStdString());
        EXPECT_EQ(tracks[i]->kind, row.tracks[i]);
        const auto file = TrackFile::read(m_fileStore->absolutePath(tracks[i]->relativePath));
        ASSERT_TRUE(file.has_value());
        ASSERT_EQ(file->sampleRate, tracks[i]->sampleRate);
        EXPECT_NEAR(double(file->samples.size()) / file->sampleRate, recording->durationSeconds, 0.1);
        EXPECT_GT(file->rms(), 0.01);
    }
}

const SessionCase sessionCases[] = {
    {"InPerson", MeetingMode::inPerson, {TrackKind::microphone}},
    {"Call", MeetingMode::videoCall, {TrackKind::microphone, TrackKind::system}},
};

INSTANTIATE_TEST_SUITE_P(Modes, RecordingSessionTest, ::testing::ValuesIn(sessionCases),
                         [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro
