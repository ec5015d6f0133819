#include "processing/internal/TranscriptionStage.h"

#include "processing/internal/PipelineStages.h"

#include "processing/WatchPreprocessing.h"
#include "processing/tests/doubles/ScriptedLanguageDetector.h"
#include "processing/tests/doubles/ScriptedTranscriptionService.h"
#include "store/ModelContainerStore.h"
#include "store/VocabularyTerm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kNine(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
const QDateTime kTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
const QDateTime kNow(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);

struct TrackSpec {
    TrackKind kind;
    QString fileName;
    bool fileExists = true;
};

/// The transcription stage over a real store and meeting folders, with scripted engines.
class TranscriptionStageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_files = std::make_unique<FileStore>(FileStore::create(m_folder.path()).value());
        m_store = ModelContainerStore::open(*m_files, {false, false, m_folder.filePath(u"meetings.store"_s)}).value();
        m_defaults = std::make_unique<QSettings>(m_folder.filePath(u"defaults.ini"_s), QSettings::IniFormat);
        m_defaults->setValue(u"transcriptionLanguage"_s, u"en-US"_s);
    }

    TranscriptionStage stage(TranscriptionService& transcription)
    {
        TranscriptionStage::Services services{&transcription, &m_detector, *m_files, m_store.get(), m_defaults.get(),
                                              {SpeechLocale::fromIdentifier(u"en-US"_s), {u"fr-FR"_s, u"de-DE"_s, u"it-IT"_s}, m_reserved},
                                              [] { return kNow; }};
        return TranscriptionStage(std::move(services));
    }

    std::shared_ptr<Recording> addRecording(Meeting& meeting, const QDateTime& startedAt,
                                            const std::vector<TrackSpec>& tracks)
    {
        auto recording = std::make_shared<Recording>(QUuid::createUuid(), startedAt, std::nullopt, 60, std::nullopt);
        const QString folder = m_files->directory(meeting.id).value();
        for (const TrackSpec& spec : tracks) {
            const QString path = QDir(folder).filePath(spec.fileName);
            if (spec.fileExists) {
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("audio");
            }
            recording->tracksStorage.append(std::make_shared<AudioTrack>(QUuid::createUuid(), spec.kind,
                                                                         m_files->relativePath(path), u"caf"_s, 48000, 1));
        }
        meeting.recordingsStorage.append(recording);
        return recording;
    }

    std::shared_ptr<Meeting> newMeeting()
    {
        auto meeting = std::make_shared<Meeting>();
        m_store->context().insert(meeting);
        EXPECT_TRUE(m_store->save().has_value());
        return meeting;
    }

    void save() { ASSERT_TRUE(m_store->save().has_value()); }

    void writeTimeMap(const Meeting& meeting, const SilenceTimeMap& map)
    {
        WatchPreprocessing record;
        record.timeMap = map;
        QFile file(QDir(m_files->directory(meeting.id).value()).filePath(WatchPreprocessing::fileName.toString()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(record.encoded());
    }

    static TranscriptionStage::Result<std::vector<TranscriptSegmentDTO>>
    run(TranscriptionStage& stage, std::shared_ptr<Meeting> meeting, std::stop_token stop = {},
        TranscriptionStage::TrackProgress progress = {})
    {
        return QCoro::waitFor(stage.transcribe(std::move(meeting), stop, std::move(progress)));
    }

    static QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<QSettings> m_defaults;
    ScriptedTranscriptionService m_transcription;
    ScriptedLanguageDetector m_detector;
    int m_reserved = 6;
};

TEST_F(TranscriptionStageTest, TranscribesOnlyTheLatestRecording)
{
    // Given two recordings, the later one stored first
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"late.caf"_s}});
    addRecording(*meeting, kNine, {{TrackKind::microphone, u"early.caf"_s}});
    save();
    m_transcription.answer(u"late.caf"_s, std::vector{scriptedSegment(u"late"_s, 1, 2)});

    // When the meeting is transcribed
    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    // Then only the 10:00 recording was heard
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(m_transcription.calls().size(), 1u);
    EXPECT_EQ(fileName(m_transcription.calls()[0].audioPath), u"late.caf"_s);
    ASSERT_EQ(result->size(), 1u);
    EXPECT_EQ(result->front().text, u"late"_s);
}

TEST_F(TranscriptionStageTest, OfEqualStartsTheRecordingStoredLastIsTheLatest)
{
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"first.caf"_s}});
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"second.caf"_s}});
    save();

    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting).has_value());

    ASSERT_EQ(m_transcription.calls().size(), 1u);
    EXPECT_EQ(fileName(m_transcription.calls()[0].audioPath), u"second.caf"_s);
}

TEST_F(TranscriptionStageTest, GivesEachTrackItsSideAndSkipsTheMixdown)
{
    // Given a call: microphone, mixdown and system tracks
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}, {TrackKind::mixdown, u"mix.caf"_s},
                                  {TrackKind::system, u"system.caf"_s}});
    save();

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting).has_value());

    // Then the microphone is the user, the system the others, and the mixdown is never heard
    const auto calls = m_transcription.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(fileName(calls[0].audioPath), u"mic.caf"_s);
    EXPECT_EQ(calls[0].speaker, Speaker::me);
    EXPECT_EQ(fileName(calls[1].audioPath), u"system.caf"_s);
    EXPECT_EQ(calls[1].speaker, Speaker::remote);
}

TEST_F(TranscriptionStageTest, AMicrophoneAloneIsNobodyInParticular)
{
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}, {TrackKind::mixdown, u"mix.caf"_s}});
    save();

    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting).has_value());

    ASSERT_EQ(m_transcription.calls().size(), 1u);
    EXPECT_EQ(m_transcription.calls()[0].speaker, Speaker::unknown);
}

TEST_F(TranscriptionStageTest, MergesTracksByStartThenEndKeepingTrackOrderOnTies)
{
    // Given two tracks whose segments interleave and tie
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}, {TrackKind::system, u"system.caf"_s}});
    save();
    m_transcription.answer(u"mic.caf"_s, std::vector{scriptedSegment(u"mic late"_s, 5, 6),
                                                     scriptedSegment(u"mic tie"_s, 2, 3)});
    m_transcription.answer(u"system.caf"_s, std::vector{scriptedSegment(u"system tie"_s, 2, 3),
                                                        scriptedSegment(u"system short"_s, 2, 2.5),
                                                        scriptedSegment(u"system first"_s, 0, 1)});

    // When they are transcribed
    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    // Then the transcript runs by start, then end, and the microphone's tie comes first
    ASSERT_TRUE(result.has_value());
    QStringList texts;
    for (const auto& segment : *result)
        texts << segment.text;
    EXPECT_EQ(texts, (QStringList{u"system first"_s, u"system short"_s, u"mic tie"_s, u"system tie"_s, u"mic late"_s}));
}

TEST_F(TranscriptionStageTest, PassesThePersonalVocabularyTerms)
{
    // Given two vocabulary terms, one with a hint
    m_store->context().insert(std::make_shared<VocabularyTerm>(QUuid::createUuid(), u"Kubernetes"_s,
                                                               u"container platform"_s, kNine));
    m_store->context().insert(std::make_shared<VocabularyTerm>(QUuid::createUuid(), u"Velmora"_s, std::nullopt, kTen));
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}});
    save();

    // When the meeting is transcribed
    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting).has_value());

    // Then the service hears the terms, without their hints
    ASSERT_EQ(m_transcription.calls().size(), 1u);
    EXPECT_EQ(m_transcription.calls()[0].vocabulary, (QStringList{u"Kubernetes"_s, u"Velmora"_s}));
}

TEST_F(TranscriptionStageTest, AMeetingWithoutRecordingCannotBeRead)
{
    auto meeting = newMeeting();

    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    ASSERT_FALSE(result.has_value());
    ASSERT_NE(result.error().as<TranscriptionError>(), nullptr);
    EXPECT_EQ(result.error().as<TranscriptionError>()->errorDescription(),
              u"Could not read the recorded audio: The meeting has no recording."_s);
    EXPECT_TRUE(m_transcription.calls().empty());
}

TEST_F(TranscriptionStageTest, AMixdownAloneGivesNoSegmentsAfterTheLanguageIsChosen)
{
    // Given a meeting without language whose only track is a mixdown
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::mixdown, u"mix.caf"_s}});
    save();

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    // Then nothing is heard, yet the language was settled from the setting
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(m_transcription.calls().empty());
    EXPECT_EQ(meeting->language, u"en-US"_s);
}

TEST_F(TranscriptionStageTest, AFailingTrackEndsTheStageAndDropsEarlierTracks)
{
    // Given a call whose system track cannot be read
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}, {TrackKind::system, u"system.caf"_s}});
    save();
    m_transcription.answer(u"mic.caf"_s, std::vector{scriptedSegment(u"hello"_s, 0, 1)});
    m_transcription.answer(u"system.caf"_s, std::unexpected(TranscriptionError::audioUnreadable(u"broken"_s)));

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    // Then the stage ends with the service's error and no partial transcript
    ASSERT_FALSE(result.has_value());
    ASSERT_NE(result.error().as<TranscriptionError>(), nullptr);
    EXPECT_EQ(*result.error().as<TranscriptionError>(), TranscriptionError::audioUnreadable(u"broken"_s));
}

TEST_F(TranscriptionStageTest, ACancelledRunStopsBeforeTheNextTrack)
{
    // Given a call whose first track is being transcribed
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}, {TrackKind::system, u"system.caf"_s}});
    save();
    m_transcription.hold();
    std::stop_source stop;
    auto transcriber = stage(m_transcription);
    auto task = transcriber.transcribe(meeting, stop.get_token(), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_transcription.isWaiting(); }));

    // When the run is cancelled
    stop.request_stop();
    const auto result = QCoro::waitFor(task);

    // Then it ends as a cancellation, not a failure, and the second track is never heard
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(isCancellation(result.error()));
    EXPECT_EQ(m_transcription.calls().size(), 1u);
}

TEST_F(TranscriptionStageTest, ReportsEachTracksProgressWithItsPlace)
{
    // Given a call whose tracks report half-way and done
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}, {TrackKind::system, u"system.caf"_s}});
    save();
    m_transcription.reportProgress({0.5, 1.0});
    std::mutex mutex;
    std::vector<std::tuple<int, int, double>> reports;
    const TranscriptionStage::TrackProgress progress = [&](int index, int count) -> TranscriptionService::Progress {
        return [&, index, count](double fraction) {
            std::lock_guard lock(mutex);
            reports.emplace_back(index, count, fraction);
        };
    };

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting, {}, progress).has_value());

    // Then every report names its track and the number of tracks
    using Report = std::tuple<int, int, double>;
    EXPECT_EQ(reports, (std::vector<Report>{{0, 2, 0.5}, {0, 2, 1.0}, {1, 2, 0.5}, {1, 2, 1.0}}));
}

TEST_F(TranscriptionStageTest, PutsATrimmedWatchRecordingBackOnItsTimeline)
{
    // Given a watch recording whose silence from 10 s to 25 s was cut out
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"watch.caf"_s}});
    save();
    writeTimeMap(*meeting, SilenceTimeMap{{{0, 0, 10}, {10, 25, 5}}});
    TranscriptSegmentDTO named = scriptedSegment(u"across"_s, 3, 12);
    named.speakerIndex = 2;
    named.speakerName = u"Ana"_s;
    m_transcription.answer(u"watch.caf"_s, std::vector{named});

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    // Then the segment lies on the original timeline and no longer names a speaker
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->size(), 1u);
    EXPECT_DOUBLE_EQ(result->front().start, 3);
    EXPECT_DOUBLE_EQ(result->front().end, 27);
    EXPECT_EQ(result->front().speakerIndex, 0);
    EXPECT_EQ(result->front().speakerName, std::nullopt);
}

TEST_F(TranscriptionStageTest, AnUnreadablePreprocessingFileMovesNothing)
{
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"watch.caf"_s}});
    save();
    QFile file(QDir(m_files->folderPath(meeting->id)).filePath(WatchPreprocessing::fileName.toString()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not json");
    file.close();
    m_transcription.answer(u"watch.caf"_s, std::vector{scriptedSegment(u"kept"_s, 12, 14)});

    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting);

    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->size(), 1u);
    EXPECT_DOUBLE_EQ(result->front().start, 12);
    EXPECT_DOUBLE_EQ(result->front().end, 14);
}

// Language choice.

struct LanguageRow {
    const char* name;
    std::optional<QString> meetingLanguage;
    std::optional<QString> sourceRaw;
    std::optional<QString> setting; ///< "transcriptionLanguage"; none: absent
    std::optional<QString> detects; ///< what the detector hears; none: no speech
    QString expectedLanguage;
    std::optional<QString> expectedSource;
    int detections;
    bool changesMeeting;
};

class TranscriptionStage_Language : public TranscriptionStageTest,
                                    public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(TranscriptionStage_Language, ChoosesStoresAndTranscribesInTheLanguage)
{
    // Given a meeting, the user's setting and what the detector would hear
    const LanguageRow& row = GetParam();
    if (row.setting)
        m_defaults->setValue(u"transcriptionLanguage"_s, *row.setting);
    else
        m_defaults->remove(u"transcriptionLanguage"_s);
    m_detector.detects(row.detects);
    auto meeting = newMeeting();
    meeting->set(&Meeting::language, row.meetingLanguage);
    meeting->set(&Meeting::languageSourceRaw, row.sourceRaw);
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}});
    save();
    const QDateTime updatedBefore = meeting->updatedAt;

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting).has_value());

    // Then it is heard in the chosen language, which the meeting keeps, saved
    ASSERT_EQ(m_transcription.calls().size(), 1u);
    EXPECT_EQ(m_transcription.calls()[0].locale, SpeechLocale::fromIdentifier(row.expectedLanguage));
    EXPECT_EQ(meeting->language, row.expectedLanguage);
    EXPECT_EQ(meeting->languageSourceRaw, row.expectedSource);
    EXPECT_EQ(m_detector.callCount(), row.detections);
    EXPECT_EQ(meeting->updatedAt, row.changesMeeting ? kNow : updatedBefore);
    EXPECT_FALSE(m_store->context().hasChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TranscriptionStage_Language,
    ::testing::Values(
        LanguageRow{"OwnLanguageIsKept", u"es-MX"_s, {}, u"en-US"_s, u"fr-FR"_s, u"es-MX"_s, {}, 0, false},
        LanguageRow{"FixedSettingIsStoredWithoutSource", {}, {}, u"de-AT"_s, u"fr-FR"_s, u"de-AT"_s, {}, 0, true},
        LanguageRow{"AutomaticSettingDetects", {}, {}, u"auto"_s, u"pt-BR"_s, u"pt-BR"_s, u"detected"_s, 1, true},
        LanguageRow{"AbsentSettingDetects", {}, {}, {}, u"pt-BR"_s, u"pt-BR"_s, u"detected"_s, 1, true},
        LanguageRow{"NoSpeechFallsBack", {}, {}, u"auto"_s, {}, u"en-US"_s, u"fallback"_s, 1, true},
        LanguageRow{"RequestedDetectionWinsOverTheSetting", {}, u"detectionRequested"_s, u"en-US"_s, u"it-IT"_s,
                    u"it-IT"_s, u"detected"_s, 1, true},
        LanguageRow{"ClearedDetectedLanguageFollowsTheSetting", {}, u"detected"_s, u"de-AT"_s, u"it-IT"_s,
                    u"de-AT"_s, {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct CandidateRow {
    int reserved;
    int offered;
};

class TranscriptionStage_Candidates : public TranscriptionStageTest,
                                      public ::testing::WithParamInterface<CandidateRow> {};

TEST_P(TranscriptionStage_Candidates, DetectionWeighsAsManyLanguagesAsCanBeReserved)
{
    // Given an inventory that keeps this many locales, and a user who reads French and more
    m_reserved = GetParam().reserved;
    m_defaults->setValue(u"transcriptionLanguage"_s, u"auto"_s);
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}});
    save();

    auto transcriber = stage(m_transcription);
    ASSERT_TRUE(run(transcriber, meeting).has_value());

    EXPECT_EQ(int(m_detector.lastCandidates().size()), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Rows, TranscriptionStage_Candidates,
                         ::testing::Values(CandidateRow{1, 2}, CandidateRow{4, 4}),
                         [](const auto& info) { return "Reserved" + std::to_string(info.param.reserved); });

TEST_F(TranscriptionStageTest, DetectionHearsOnlyTrackFilesThatExist)
{
    // Given a call whose microphone file is missing
    m_defaults->setValue(u"transcriptionLanguage"_s, u"auto"_s);
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s, false}, {TrackKind::system, u"system.caf"_s}});
    save();

    auto transcriber = stage(m_transcription);
    const auto tracks = meeting->recordingsStorage.items()[0]->tracksStorage.items();
    ASSERT_TRUE(QCoro::waitFor(transcriber.transcriptionLocale(meeting, tracks, {})).has_value());

    ASSERT_EQ(m_detector.lastFiles().size(), 1);
    EXPECT_EQ(fileName(m_detector.lastFiles()[0]), u"system.caf"_s);
}

TEST_F(TranscriptionStageTest, ACancelledDetectionStoresNoLanguage)
{
    // Given a run cancelled while the language is being detected
    m_defaults->setValue(u"transcriptionLanguage"_s, u"auto"_s);
    m_detector.detects(u"es-ES"_s);
    auto meeting = newMeeting();
    addRecording(*meeting, kTen, {{TrackKind::microphone, u"mic.caf"_s}});
    save();
    std::stop_source stop;
    stop.request_stop();

    // When it is transcribed
    auto transcriber = stage(m_transcription);
    const auto result = run(transcriber, meeting, stop.get_token());

    // Then it ends as a cancellation and the meeting still has no language
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(isCancellation(result.error()));
    EXPECT_EQ(meeting->language, std::nullopt);
    EXPECT_TRUE(m_transcription.calls().empty());
}

// Local audio.

TEST_F(TranscriptionStageTest, AwaitsAudioRecordedElsewhereOnly)
{
    const auto awaits = [this](const Meeting& meeting) { return TranscriptionStage::awaitsLocalAudio(meeting, *m_files); };

    auto elsewhere = newMeeting();
    addRecording(*elsewhere, kTen, {{TrackKind::microphone, u"mic.caf"_s, false}});
    EXPECT_TRUE(awaits(*elsewhere));

    auto here = newMeeting();
    addRecording(*here, kTen, {{TrackKind::microphone, u"mic.caf"_s}});
    EXPECT_FALSE(awaits(*here));

    auto withoutTracks = newMeeting();
    addRecording(*withoutTracks, kTen, {});
    EXPECT_FALSE(awaits(*withoutTracks));

    auto transcribed = newMeeting();
    addRecording(*transcribed, kTen, {{TrackKind::microphone, u"mic.caf"_s, false}});
    transcribed->segmentsStorage.append(
        std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"hi"_s, 0, 1, Speaker::unknown, 0, false));
    EXPECT_FALSE(awaits(*transcribed));
}

} // namespace
} // namespace tessaro
