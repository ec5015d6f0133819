#include "meetingviews/MixingPlaybackEngine.h"

#include "meetingviews/MeetingAudioPlayer.h"
#include "meetingviews/tests/TestTracks.h"

#include <QAudioFormat>
#include <QIODevice>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

constexpr int rate = 8000;

/// What a capturing output heard, shared with the test's thread.
struct Heard {
    QMutex lock;
    std::vector<float> samples;
    int starts = 0;

    std::size_t size()
    {
        QMutexLocker held(&lock);
        return samples.size();
    }
};

/// Pulls from the mix every 10 ms, as a sound device would, and keeps what it got.
class CapturingPlaybackOutput final : public PlaybackOutput {
public:
    explicit CapturingPlaybackOutput(std::shared_ptr<Heard> heard) : m_heard(std::move(heard))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { pull(); });
    }

    bool start(QIODevice* source, const QAudioFormat& format) override
    {
        m_source = source;
        m_format = format;
        QMutexLocker held(&m_heard->lock);
        ++m_heard->starts;
        m_timer.start();
        return true;
    }
    void suspend() override { m_timer.stop(); }
    void resume() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }

private:
    void pull()
    {
        QByteArray block(m_format.bytesForFrames(rate / 100), Qt::Uninitialized);
        const qint64 read = m_source->read(block.data(), block.size());
        const auto* values = reinterpret_cast<const qint16*>(block.constData());
        QMutexLocker held(&m_heard->lock);
        for (qint64 i = 0; i < read / 2; ++i)
            m_heard->samples.push_back(float(values[i]) / 32767.0f);
    }

    std::shared_ptr<Heard> m_heard;
    QIODevice* m_source = nullptr;
    QAudioFormat m_format;
    QTimer m_timer;
};

TEST(MixingPlaybackEngine, Play_TwoTracksThroughAPlayer_HeardTogetherFromTheSeekTarget)
{
    // Given: a microphone track at 0.25 and a system track at 0.5 that starts silent
    QTemporaryDir folder;
    const QString mic = testing::writeTrack(folder.filePath(u"mic.wav"_s), rate, 2 * rate, [](int) { return 0.25; });
    const QString system = testing::writeTrack(folder.filePath(u"system.wav"_s), rate, 2 * rate,
                                               [](int i) { return i < rate ? 0.0 : 0.5; });
    auto heard = std::make_shared<Heard>();
    MeetingAudioPlayer player(std::make_unique<MixingPlaybackEngine>(
        [heard] { return std::make_unique<CapturingPlaybackOutput>(heard); }, rate));
    ASSERT_TRUE(player.load({mic, folder.filePath(u"missing.wav"_s), system}, std::nullopt).has_value());
    EXPECT_EQ(player.nodeCount(), 2);
    EXPECT_DOUBLE_EQ(player.duration(), 2);

    // When
    player.seek(1.0);
    player.play();

    // Then: everything heard after the first non-silent sample is the sum
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard->size() > std::size_t(rate); }, 5000));
    player.stop();
    QMutexLocker held(&heard->lock);
    const auto first = std::ranges::find_if(heard->samples, [](float s) { return s != 0.0f; });
    ASSERT_NE(first, heard->samples.end());
    EXPECT_NEAR(*first, 0.75f, 1e-3);
    EXPECT_NEAR(*(first + rate / 4), 0.75f, 1e-3);
    EXPECT_EQ(heard->starts, 1);
}

TEST(MixingPlaybackEngine, Attach_UnreadableOrEmptyFile_GetsNoNode)
{
    QTemporaryDir folder;
    QFile text(folder.filePath(u"notes.wav"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not audio");
    text.close();
    const QString empty = testing::writeTrack(folder.filePath(u"empty.wav"_s), rate, 0, [](int) { return 0.0; });
    MixingPlaybackEngine engine([] { return std::unique_ptr<PlaybackOutput>(); }, rate);

    EXPECT_FALSE(engine.attach(text.fileName()).has_value());
    EXPECT_FALSE(engine.attach(empty).has_value());
    EXPECT_FALSE(engine.attach(folder.filePath(u"missing.wav"_s)).has_value());
}

} // namespace
} // namespace tessaro
