#include "ai/InterviewDocumentService.h"
#include "ai/LlamaGenerationEngine.h"
#include "ai/testing/TinyLlamaModel.h"
#include "store/Meeting.h"
#include "store/ModelContainerStore.h"

#include <qcoro/qcorotask.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Outcome = InterviewDocumentService::Outcome;

// The interview document written by llama.cpp with a tiny model of random weights: what it says is
// noise, but the excerpts, the guided answers, the summary and the store all run for real.
TEST(InterviewDocumentEndToEndTest, TheTinyModelWritesADocumentThatIsStoredOnTheMeeting)
{
    // Given a stored interview and the on-device engine over the tiny model
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(testing::writeTinyLlamaModel(folder.filePath(u"tiny.gguf"_s), 11));
    auto files = FileStore::create(folder.filePath(u"library"_s));
    ASSERT_TRUE(files);
    auto store = ModelContainerStore::open(*files, {true, false, {}}).value();
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Interview"_s, QDateTime::currentDateTimeUtc(),
                                             std::nullopt, MeetingMode::inPerson, MeetingStatus::ready, std::nullopt,
                                             std::nullopt, std::nullopt, false);
    meeting->isInterview = true;
    const std::pair<qint64, QString> lines[] = {
        {1, u"What do you build?"_s},
        {2, u"We build quiet tools for small teams."_s},
        {1, u"Why?"_s},
        {2, u"Because nobody else wanted to."_s},
    };
    double start = 0;
    for (const auto& [speaker, text] : lines) {
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start,
                                                                            start + 2, Speaker::unknown, speaker,
                                                                            false));
        start += 3;
    }
    store->context().insert(meeting);
    ASSERT_TRUE(store->save());
    LlamaGenerationEngine engine(folder.filePath(u"tiny.gguf"_s), {.contextLength = 2048, .threads = 1});
    AIModelGate gate;
    InterviewDocumentService::Environment environment;
    environment.engine = &engine;
    environment.gate = &gate;
    environment.contextSize = [] { return std::optional<int>(2048); };
    environment.preferredLanguages = [] { return QStringList{u"en-US"_s}; };
    InterviewDocumentService service(std::move(environment));

    // When its document is written
    const Outcome outcome = QCoro::waitFor(service.generateAndStore(meeting, *store));

    // Then a document is stored, current for the meeting's exchanges, and the gate is free again
    ASSERT_EQ(outcome.kind, Outcome::Kind::generated) << outcome.reason.toStdString();
    const auto stored = InterviewDocument::load(*meeting);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->isCurrent(*meeting));
    EXPECT_FALSE(gate.state().busy);
}

} // namespace
} // namespace tessaro
