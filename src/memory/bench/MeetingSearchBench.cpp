// Speed of the memory's builders and search over a library of 1,000 meetings of 200 transcript
// segments each: building every document and index (what a first search pays), on one thread and
// on all cores, and searching the built indexes (every later search).

#include "memory/MeetingMemoryDocument.h"
#include "memory/MeetingSearch.h"
#include "memory/MeetingSearchIndex.h"
#include "store/Meeting.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

using namespace Qt::StringLiterals;
using namespace tessaro;

constexpr int kMeetings = 1000;
constexpr int kSegments = 200;

/// About 2,000 made-up words from syllables, plus a few real ones that queries look for.
QStringList wordList()
{
    const QStringList syllables{u"ka"_s, u"lo"_s, u"mi"_s, u"ner"_s, u"sa"_s, u"to"_s, u"vin"_s, u"re"_s,
                                u"pu"_s, u"del"_s, u"gan"_s, u"ós"_s, u"ti"_s};
    QRandomGenerator random(11);
    QStringList words{u"budget"_s, u"roadmap"_s, u"hiring"_s, u"presupuesto"_s, u"reunión"_s, u"the"_s, u"and"_s,
                      u"de"_s,     u"la"_s};
    while (words.size() < 2000) {
        QString word;
        for (int i = 0, count = 1 + random.bounded(4); i < count; ++i)
            word += syllables[random.bounded(int(syllables.size()))];
        words.append(word);
    }
    return words;
}

QString sentence(QRandomGenerator& random, const QStringList& words, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(words[random.bounded(int(words.size()))]);
    return list.join(u' ') + u'.';
}

std::vector<std::shared_ptr<Meeting>> library()
{
    const QStringList words = wordList();
    QRandomGenerator random(5);
    std::vector<std::shared_ptr<Meeting>> meetings;
    const QDateTime first(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC);
    for (int m = 0; m < kMeetings; ++m) {
        auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), sentence(random, words, 3), first.addDays(m),
                                                 std::nullopt, MeetingMode::inPerson, MeetingStatus::ready, std::nullopt,
                                                 u"en"_s, std::nullopt, false);
        meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), sentence(random, words, 30),
                                                       QStringList{sentence(random, words, 10), sentence(random, words, 10)},
                                                       false));
        for (int i = 0; i < 3; ++i)
            meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
                QUuid::createUuid(), sentence(random, words, 8), std::nullopt, std::nullopt, Priority::medium, false));
        for (int s = 0; s < kSegments; ++s)
            meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
                QUuid::createUuid(), sentence(random, words, 6 + random.bounded(20)), s * 6.0, s * 6.0 + 5,
                Speaker::remote, 0, false));
        meetings.push_back(std::move(meeting));
    }
    return meetings;
}

std::vector<MeetingMemory::SearchIndex> indexesOf(const std::vector<std::shared_ptr<Meeting>>& meetings)
{
    std::vector<MeetingMemory::SearchIndex> indexes;
    indexes.reserve(meetings.size());
    for (const auto& meeting : meetings)
        indexes.push_back(MeetingMemory::makeSearchIndex(MeetingMemory::makeDocument(*meeting, {})));
    return indexes;
}

void BuildDocumentsAndIndexes(benchmark::State& state)
{
    const auto meetings = library();
    for (auto _ : state)
        benchmark::DoNotOptimize(indexesOf(meetings));
    state.SetItemsProcessed(state.iterations() * kMeetings);
}
BENCHMARK(BuildDocumentsAndIndexes)->Unit(benchmark::kMillisecond);

// The facts read one meeting after the other, as the store's thread must, and the documents and
// indexes made from them on every core.
void BuildDocumentsAndIndexesInParallel(benchmark::State& state)
{
    const auto meetings = library();
    for (auto _ : state) {
        std::vector<MeetingMemory::MeetingFacts> facts;
        facts.reserve(meetings.size());
        for (const auto& meeting : meetings)
            facts.push_back(MeetingMemory::readMeeting(*meeting));
        benchmark::DoNotOptimize(QtConcurrent::blockingMapped<std::vector<MeetingMemory::SearchIndex>>(
            facts, [](const MeetingMemory::MeetingFacts& meeting) {
                return MeetingMemory::makeSearchIndex(MeetingMemory::makeDocument(meeting, {}));
            }));
    }
    state.SetItemsProcessed(state.iterations() * kMeetings);
    state.counters["threads"] = QThreadPool::globalInstance()->maxThreadCount();
}
BENCHMARK(BuildDocumentsAndIndexesInParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

void SearchBuiltIndexes(benchmark::State& state)
{
    const auto indexes = indexesOf(library());
    const QString query = state.range(0) == 1 ? u"budget"_s : u"presupuesto del roadmap y hiring"_s;
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto found = MeetingMemory::search(query, indexes);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(SearchBuiltIndexes)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
