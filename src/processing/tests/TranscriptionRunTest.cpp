#include "processing/WatchPreprocessing.h"
#include "processing/tests/doubles/ProcessingHarness.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The transcription, language and keyword-marker stages as the coordinator's run takes them.
class TranscriptionRunTest : public ::testing::Test {
protected:
    void SetUp() override { clearSettings(); }
    void TearDown() override { clearSettings(); }

    static void clearSettings()
    {
        QSettings settings;
        settings.remove(u"transcriptionLanguage"_s);
        settings.remove(u"autoMarkerKeywords"_s);
    }

    void comesFromTheWatch(const Meeting& meeting)
    {
        QFile file(QDir(m_harness.fileStore.folderPath(meeting.id)).filePath(WatchPreprocessing::fileName.toString()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WatchPreprocessing{}.encoded());
    }

    void process(const Meeting& meeting)
    {
        m_harness.coordinator().process(meeting.id);
        ASSERT_TRUE(m_harness.waitUntilIdle(meeting.id));
    }

    ProcessingHarness m_harness;
};

TEST_F(TranscriptionRunTest, TheRunDetectsAndStoresTheLanguageUnderTheAutomaticSetting)
{
    // Given the automatic setting and speech the detector hears as Spanish
    m_harness.languageDetector.detects(u"es-ES"_s);
    m_harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    auto meeting = m_harness.addRecordedMeeting();

    // When the meeting is processed
    process(*meeting);

    // Then it is transcribed in Spanish, which is stored as detected
    ASSERT_EQ(meeting->status, MeetingStatus::ready) << meeting->failureReason.value_or(QString()).toStdString();
    ASSERT_EQ(m_harness.transcription.calls().size(), 1u);
    EXPECT_EQ(m_harness.transcription.calls()[0].locale, SpeechLocale::fromIdentifier(u"es-ES"_s));
    EXPECT_EQ(meeting->language, u"es-ES"_s);
    EXPECT_EQ(meeting->languageSource(), LanguageSource::detected);
}

TEST_F(TranscriptionRunTest, AWatchRecordingGetsItsKeywordMomentsMarked)
{
    // Given a watch recording that says the keyword twice, 30 s apart
    QSettings().setValue(u"autoMarkerKeywords"_s, QStringList{u"budget"_s});
    m_harness.transcription.answerAlways(std::vector{scriptedSegment(u"Let us look at the budget."_s, 4, 7),
                                                     scriptedSegment(u"Anything else?"_s, 8, 9),
                                                     scriptedSegment(u"The budget is approved."_s, 34, 37)});
    auto meeting = m_harness.addRecordedMeeting();
    comesFromTheWatch(*meeting);

    // When the meeting is processed
    process(*meeting);

    // Then both moments carry an automatic marker, saved with the run
    ASSERT_EQ(meeting->status, MeetingStatus::ready) << meeting->failureReason.value_or(QString()).toStdString();
    EXPECT_FALSE(m_harness.store->context().hasChanges());
    std::vector<double> offsets;
    for (const auto& marker : meeting->orderedMarkers()) {
        EXPECT_EQ(marker->source, u"autoWatch"_s);
        EXPECT_EQ(marker->note, u"Keyword: budget"_s);
        offsets.push_back(marker->offsetSeconds);
    }
    EXPECT_EQ(offsets, (std::vector<double>{4, 34}));
}

TEST_F(TranscriptionRunTest, AMacRecordingGetsNoKeywordMarkers)
{
    QSettings().setValue(u"autoMarkerKeywords"_s, QStringList{u"budget"_s});
    m_harness.transcription.answerAlways(std::vector{scriptedSegment(u"Let us look at the budget."_s, 4, 7)});
    auto meeting = m_harness.addRecordedMeeting();

    process(*meeting);

    ASSERT_EQ(meeting->status, MeetingStatus::ready) << meeting->failureReason.value_or(QString()).toStdString();
    EXPECT_TRUE(meeting->markers().empty());
}

TEST_F(TranscriptionRunTest, AMeetingWhoseAudioIsNotHereIsLeftAlone)
{
    // Given a meeting whose track files have not arrived on this computer
    auto meeting = m_harness.addRecordedMeeting({TrackKind::microphone}, false);

    // When it is processed
    process(*meeting);

    // Then nothing is transcribed and it waits as it was
    EXPECT_TRUE(m_harness.transcription.calls().empty());
    EXPECT_EQ(meeting->status, MeetingStatus::processingTranscription);
    EXPECT_EQ(meeting->failureReason, std::nullopt);
}

TEST_F(TranscriptionRunTest, EachTracksProgressMovesTheTranscribingFraction)
{
    // Given a call whose tracks report half-way
    QSettings().setValue(u"transcriptionLanguage"_s, u"en-US"_s);
    m_harness.transcription.answerAlways(ProcessingHarness::shortTranscript());
    m_harness.transcription.reportProgress({0.5});
    std::vector<double> fractions;
    m_harness.coordinator().setOnSnapshotChange([&](const QUuid&, const std::optional<ProcessingSnapshot>& snapshot) {
        if (snapshot && snapshot->stage == ProcessingStage::transcribing && snapshot->fraction)
            fractions.push_back(*snapshot->fraction);
    });
    auto meeting = m_harness.addRecordedMeeting({TrackKind::microphone, TrackKind::system});

    // When it is processed
    process(*meeting);

    // Then the transcribing stage showed each track's half as a share of the whole. The last
    // report comes from the engine's thread and may reach the screen after the stage has moved
    // on (a busy machine), when it is rightly dropped.
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_EQ(std::vector<double>(fractions.begin(), fractions.begin() + 2), (std::vector<double>{0.0, 0.25}));
    if (fractions.size() > 2) {
        EXPECT_EQ(fractions, (std::vector<double>{0.0, 0.25, 0.75}));
    }
}

TEST_F(TranscriptionRunTest, AFailingTrackFailsTheMeetingWithADetail)
{
    // Given a track the engine cannot read
    QSettings().setValue(u"transcriptionLanguage"_s, u"en-US"_s);
    m_harness.transcription.answerAlways(std::unexpected(TranscriptionError::audioUnreadable(u"bad header"_s)));
    auto meeting = m_harness.addRecordedMeeting();

    // When it is processed
    process(*meeting);

    // Then the meeting failed with a message and a detail, and no transcript
    EXPECT_EQ(meeting->status, MeetingStatus::failed);
    EXPECT_TRUE(meeting->failureReason.has_value());
    EXPECT_TRUE(meeting->errorDetailStorage.has_value());
    EXPECT_TRUE(meeting->segments().empty());
}

} // namespace
} // namespace tessaro
