#include "processing/tests/doubles/ProcessingHarness.h"

#include "store/Recording.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

FileStore temporaryFileStore(const QTemporaryDir& folder)
{
    auto fileStore = FileStore::create(folder.path());
    if (!fileStore)
        qFatal("No se pudo crear el almacén de archivos de la prueba");
    return *fileStore;
}

std::unique_ptr<ModelContainerStore> temporaryStore(const QTemporaryDir& folder, const FileStore& fileStore)
{
    ModelContainerStore::Options options;
    options.databasePath = folder.filePath(u"library.store"_s);
    auto store = ModelContainerStore::open(fileStore, options);
    if (!store)
        qFatal("No se pudo abrir la biblioteca de la prueba: %s", qPrintable(store.error().description()));
    return std::move(*store);
}

QString kindName(TrackKind kind)
{
    switch (kind) {
    case TrackKind::microphone:
        return u"microphone"_s;
    case TrackKind::system:
        return u"system"_s;
    case TrackKind::mixdown:
        return u"mixdown"_s;
    }
    return u"track"_s;
}

} // namespace

ProcessingHarness::ProcessingHarness()
    : fileStore(temporaryFileStore(folder))
    , store(temporaryStore(folder, fileStore))
    , voiceProfiles(folder.filePath(u"VoiceProfiles"_s), nullptr, [] { return QDateTime::currentDateTimeUtc(); })
    , speakerRecognition(voiceProfiles, fileStore)
    , errorLog(folder.filePath(u"Diagnostics/pipeline-errors.jsonl"_s))
{
    answerAsTheShortMeeting(ai.device);
}

ProcessingHarness::~ProcessingHarness()
{
    if (!m_coordinator)
        return;
    transcription.release();
    for (const QString& id : m_coordinator->processingMeetings()) {
        m_coordinator->cancel(QUuid(id));
        waitUntilIdle(QUuid(id));
    }
}

ProcessingServices ProcessingHarness::services()
{
    return ProcessingServices{
        .store = store.get(),
        .fileStore = fileStore,
        .transcription = &transcription,
        .ai = &ai.service(),
        .diarization = &diarizer,
        .speakerRecognition = &speakerRecognition,
        .languageDetector = &languageDetector,
        .errorLog = &errorLog,
        .diagnostics = DiagnosticEnvironment::running(u"1.0 (1)"_s),
        .keywords = AutoMarkerKeywords{},
        .languageTier = [](const SpeechLocale&) { return LanguageCatalog::Tier::complete; },
    };
}

ProcessingCoordinator& ProcessingHarness::coordinator()
{
    if (!m_coordinator)
        m_coordinator = std::make_unique<ProcessingCoordinator>(services());
    return *m_coordinator;
}

std::shared_ptr<Meeting> ProcessingHarness::addRecordedMeeting(const std::vector<TrackKind>& tracks, bool writeFiles)
{
    auto meeting = std::make_shared<Meeting>();
    meeting->title = u"Weekly sync"_s;
    meeting->status = MeetingStatus::processingTranscription;
    auto recording = std::make_shared<Recording>();
    recording->startedAt = QDateTime::currentDateTimeUtc();
    recording->durationSeconds = 60;
    const QString folderPath = *fileStore.directory(meeting->id);
    int index = 0;
    for (TrackKind kind : tracks) {
        const QString path = QDir(folderPath).filePath(u"%1-%2.wav"_s.arg(kindName(kind)).arg(++index));
        if (writeFiles) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("RIFF");
        }
        auto track = std::make_shared<AudioTrack>();
        track->kind = kind;
        track->relativePath = fileStore.relativePath(path);
        recording->tracksStorage.append(track);
    }
    meeting->recordingsStorage.append(recording);
    store->context().insert(meeting);
    if (!store->save())
        qFatal("No se pudo guardar la reunión de la prueba");
    return meeting;
}

void ProcessingHarness::setTranscript(Meeting& meeting, const std::vector<TranscriptSegmentDTO>& segments)
{
    std::vector<std::shared_ptr<TranscriptSegment>> records;
    for (const auto& segment : segments) {
        records.push_back(std::make_shared<TranscriptSegment>(QUuid::createUuid(), segment.text, segment.start,
                                                              segment.end, segment.speaker, segment.speakerIndex, false));
    }
    meeting.segmentsStorage.assign(std::move(records));
    if (!store->save())
        qFatal("No se pudo guardar la reunión de la prueba");
}

std::vector<TranscriptSegmentDTO> ProcessingHarness::shortTranscript()
{
    return {
        scriptedSegment(u"Let's go over the budget for the next quarter."_s, 0, 4),
        scriptedSegment(u"The release is planned for the end of March."_s, 4.5, 9),
        scriptedSegment(u"We will send the survey to customers next week."_s, 9.5, 14),
        scriptedSegment(u"Can we agree on the schedule before Friday?"_s, 14.5, 19),
    };
}

bool ProcessingHarness::waitUntilIdle(const QUuid& meetingID, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor([&] { return !coordinator().isProcessing(meetingID); }, int(timeout.count()));
}

} // namespace tessaro
