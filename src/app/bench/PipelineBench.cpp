// The processing pipeline's own cost and its whole cost. The overhead benchmark runs a one-hour
// meeting of about 1,000 segments through the coordinator with engines that answer at once from
// scripts, so what it measures is everything but the engines (target: under a second). The
// end-to-end benchmark imports the two-voice conversation through the application state and
// processes it with the real engines as the application builds them.

#include "ai/LanguageModels.h"
#include "ai/testing/TinyLlamaModel.h"
#include "app/AppState.h"
#include "app/ProcessingAssembly.h"
#include "platform/OfflineNetworkGuard.h"
#include "processing/tests/KeywordConversation.h"
#include "processing/tests/doubles/ProcessingHarness.h"
#include "recording/AudioImport.h"
#include "speakers/SpeakerDiarizerSelector.h"
#include "speakers/SpeakerRecognitionService.h"
#include "speakers/VoiceProfileStore.h"
#include "store/ModelContainerStore.h"
#include "store/PipelineErrorLog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

constexpr int kSegments = 1000;
constexpr double kHour = 3600;

/// Runs the event loop until `done` holds (the engines' answers arrive as events).
template <class Done>
void runUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
}

/// An hour of talk: two voices taking turns, one sentence every 3.6 seconds.
std::vector<TranscriptSegmentDTO> hourOfSegments()
{
    // Sentences of different words each, so that the noise filter keeps them as talk.
    static const QStringList words = QStringLiteral(
        "budget release survey schedule customer travel testing version search numbers calendar invitation "
        "quarter autumn training meeting notes review office move laptops support queue outage article status "
        "design offline project team leads plans Friday Monday Tuesday morning afternoon decision owner risk")
                                         .split(u' ');
    std::vector<TranscriptSegmentDTO> segments;
    const double step = kHour / kSegments;
    quint32 seed = 7;
    for (int i = 0; i < kSegments; ++i) {
        QStringList sentence{u"We"_s, u"discussed"_s};
        for (int w = 0; w < 10; ++w) {
            seed = seed * 1664525u + 1013904223u;
            sentence.append(words[int(seed >> 16) % words.size()]);
        }
        segments.push_back(scriptedSegment(sentence.join(u' ') + u'.', i * step, i * step + step - 0.4));
    }
    return segments;
}

SpeakerDiarizationResult hourOfTwoVoices()
{
    SpeakerDiarizationResult result;
    const double step = kHour / kSegments;
    for (int i = 0; i < kSegments; ++i)
        result.turns.push_back({i * step, (i + 1) * step, qint64(i / 10 % 2 + 1)});
    result.speakerCount = 2;
    result.speakerEmbeddings = {{1, {1.0f, 0.0f, 0.0f}}, {2, {0.0f, 1.0f, 0.0f}}};
    return result;
}

void BM_PipelineOverheadOneHour(benchmark::State& state)
{
    ProcessingHarness harness;
    harness.transcription.answerAlways(hourOfSegments());
    harness.diarizer.answer(hourOfTwoVoices());
    // An hour is read in chunks: each chunk's notes come at once too.
    ChunkNotesDTO notes;
    notes.keyPoints = {u"The budget stays as planned."_s};
    notes.decisions = {u"The release ships on Tuesday."_s};
    harness.ai.device.answerAlways<ScriptedDeliverableGenerator::Kind::chunkNotes>(notes);
    ProcessingCoordinator& coordinator = harness.coordinator();
    std::size_t segments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto meeting = harness.addRecordedMeeting();
        state.ResumeTiming();
        coordinator.process(meeting->id);
        runUntil([&] { return !coordinator.isProcessing(meeting->id); });
        segments = meeting->segments().size();
        if (meeting->status != MeetingStatus::ready) {
            state.SkipWithError("the meeting did not become ready");
            return;
        }
    }
    state.counters["segments"] = double(segments);
}
BENCHMARK(BM_PipelineOverheadOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The conversation, the tiny language model and the pipeline over them, made once.
struct EndToEndFixture {
    QTemporaryDir folder;
    testing::SpeechFixtures speech;
    testing::Conversation conversation = speech.conversation(testing::keywordConversation());
    FileStore files = FileStore::create(folder.filePath(u"Library"_s)).value();
    std::unique_ptr<ModelContainerStore> store =
        ModelContainerStore::open(files, {false, false, folder.filePath(u"meetings.store"_s)}).value();
    std::unique_ptr<AudioImporter> importer = makeAudioImporter(files);
    OfflineNetworkGuard network{OfflineNetworkGuard::Mode::offline};
    std::unique_ptr<SpeakerDiarizationService> diarizer =
        SpeakerDiarizerSelector::makeDiarizer(SpeakerDiarizerSelector::Engine::acoustic());
    VoiceProfileStore voiceProfiles{folder.filePath(u"VoiceProfiles"_s), nullptr,
                                    [] { return QDateTime::currentDateTimeUtc(); }};
    SpeakerRecognitionService recognition{voiceProfiles, files};
    PipelineErrorLog errorLog{folder.filePath(u"Diagnostics/pipeline-errors.jsonl"_s)};
    QList<LanguageModelEntry> models;
    std::unique_ptr<LanguageModelAvailability> availability;
    std::unique_ptr<ProcessingAssembly> assembly;
    std::unique_ptr<AppState> appState;

    bool prepare()
    {
        const QString modelFolder = folder.filePath(u"language models"_s);
        if (conversation.path.isEmpty() || !QDir().mkpath(modelFolder)
            || !testing::writeTinyLlamaModel(modelFolder + u"/tiny.gguf"_s, 3))
            return false;
        models = {{{u"tiny"_s, u"Tiny"_s, u"tiny.gguf"_s, QFileInfo(modelFolder + u"/tiny.gguf"_s).size(), {},
                    QCryptographicHash::Sha256, {}},
                   LanguageModelKind::textGeneration,
                   {u"en"_s}}};
        QSettings defaults;
        languageModelStore({}, modelFolder).choose(u"tiny"_s, defaults);
        availability = std::make_unique<LanguageModelAvailability>(
            models, languageModelStore(languageModelFiles(models, LanguageModelKind::textGeneration), modelFolder), true,
            [] { return false; });
        assembly = std::make_unique<ProcessingAssembly>(ProcessingAssembly::Parts{
            .store = *store,
            .fileStore = files,
            .languageModels = *availability,
            .prompts = [] { return PromptSet{u"Summarize."_s, u"Minutes."_s, u"Tasks."_s, u"Decisions."_s}; },
            .network = network,
            .keychain = nullptr,
            .diarizer = *diarizer,
            .speakerRecognition = recognition,
            .errorLog = errorLog,
            .appVersion = u"1.0 (1)"_s,
            .llama = LlamaSettings{.contextLength = 2048, .threads = 2},
            .deviceTextBound = TextBound{8},
        });
        appState = std::make_unique<AppState>(*store, files, &assembly->coordinator());
        appState->setAudioImporter(importer.get());
        return true;
    }
};

void BM_EndToEndConversation(benchmark::State& state)
{
    EndToEndFixture fixture;
    if (!fixture.prepare()) {
        state.SkipWithError("flite, sox or the tiny model could not be made");
        return;
    }
    ProcessingCoordinator& coordinator = fixture.assembly->coordinator();
    for (auto _ : state) {
        bool imported = false;
        fixture.appState->importAudio(fixture.conversation.path, [&](std::optional<QString>) { imported = true; });
        runUntil([&] { return imported && coordinator.processingMeetings().isEmpty(); });
        state.PauseTiming();
        const auto meetings = fixture.store->fetchMeetings().value();
        const bool ready = !meetings.empty() && meetings.back()->status == MeetingStatus::ready;
        for (const auto& meeting : meetings)
            fixture.store->context().remove(meeting);
        (void)fixture.store->save();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the conversation did not become a ready meeting");
            return;
        }
    }
    state.counters["audio_seconds"] = fixture.conversation.duration;
}
BENCHMARK(BM_EndToEndConversation)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

} // namespace
} // namespace tessaro
