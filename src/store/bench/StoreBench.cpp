// Measures the meeting store on a real database file: saving meetings with their transcripts,
// listing them by date (whole meetings, and only what a list shows), reading one back with its
// segments, loading every transcript, and saving one change (or none) or one new meeting while
// 1,000 meetings of 200 segments are loaded.
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

constexpr int kMeetings = 1000;
constexpr int kSegments = 200;

std::shared_ptr<Meeting> makeMeeting(int n)
{
    const QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC).addSecs(qint64(n) * 3600);
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Meeting %1"_s.arg(n), start, start.addSecs(1800),
                                             MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en"_s,
                                             std::nullopt, false);
    std::vector<std::shared_ptr<TranscriptSegment>> segments;
    segments.reserve(kSegments);
    for (int i = 0; i < kSegments; ++i) {
        segments.push_back(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), u"This is what was said in phrase number %1 of the meeting."_s.arg(i), i * 9.0,
            i * 9.0 + 8.5, i % 2 ? Speaker::me : Speaker::remote, i % 4, false));
    }
    meeting->segmentsStorage.assign(std::move(segments));
    return meeting;
}

struct Library {
    QTemporaryDir folder;
    std::unique_ptr<FileStore> files;
    QList<QUuid> ids;

    QString path() const { return folder.filePath(u"bench.store"_s); }
    std::unique_ptr<ModelContainerStore> open() const
    {
        return ModelContainerStore::open(*files, {false, false, path()}).value();
    }
};

Library& filledLibrary()
{
    static Library library = [] {
        Library created;
        created.files = std::make_unique<FileStore>(FileStore::create(created.folder.path()).value());
        auto store = created.open();
        for (int n = 0; n < kMeetings; ++n) {
            auto meeting = makeMeeting(n);
            created.ids.append(meeting->id);
            store->context().insert(meeting);
            (void)store->save();
        }
        return created;
    }();
    return library;
}

void BM_InsertMeetings(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Library library;
        library.files = std::make_unique<FileStore>(FileStore::create(library.folder.path()).value());
        auto store = library.open();
        state.ResumeTiming();
        for (int n = 0; n < kMeetings; ++n) {
            store->context().insert(makeMeeting(n));
            if (!store->save())
                state.SkipWithError("save failed");
        }
    }
    state.counters["meetings"] = kMeetings;
    state.counters["segments_per_meeting"] = kSegments;
}
BENCHMARK(BM_InsertMeetings)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ListMeetingsByDate(benchmark::State& state)
{
    const Library& library = filledLibrary();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = library.open(); // a fresh context: every meeting is read from the file
        state.ResumeTiming();
        auto meetings = store->fetchMeetings();
        benchmark::DoNotOptimize(meetings->size());
        if (meetings->size() != std::size_t(kMeetings))
            state.SkipWithError("wrong count");
        state.PauseTiming();
        meetings->clear();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListMeetingsByDate)->Unit(benchmark::kMillisecond);

/// What the meeting lists read: a few columns of each meeting, no records.
void BM_ListMeetingItemsByDate(benchmark::State& state)
{
    const Library& library = filledLibrary();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = library.open();
        state.ResumeTiming();
        auto items = store->fetchMeetingList();
        benchmark::DoNotOptimize(items->data());
        if (items->size() != std::size_t(kMeetings))
            state.SkipWithError("wrong count");
        state.PauseTiming();
        items->clear();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListMeetingItemsByDate)->Unit(benchmark::kMillisecond);

void BM_FetchMeetingWithSegments(benchmark::State& state)
{
    const Library& library = filledLibrary();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = library.open();
        const QUuid id = library.ids[n++ % kMeetings];
        state.ResumeTiming();
        auto meeting = *store->meeting(id);
        const auto segments = meeting->orderedSegments();
        benchmark::DoNotOptimize(segments.size());
        if (segments.size() != std::size_t(kSegments))
            state.SkipWithError("wrong segment count");
        state.PauseTiming();
        meeting.reset();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FetchMeetingWithSegments)->Unit(benchmark::kMicrosecond);

/// Every meeting with all its segments, read with one query per 500 meetings.
std::vector<std::shared_ptr<Meeting>> loadEverything(ModelContainerStore& store, benchmark::State& state)
{
    auto meetings = store.fetchMeetings().value();
    if (!store.context().prefetch(meetings, &Meeting::segmentsStorage))
        state.SkipWithError("prefetch failed");
    std::size_t segments = 0;
    for (const auto& meeting : meetings)
        segments += meeting->segments().size();
    if (segments != std::size_t(kMeetings) * kSegments)
        state.SkipWithError("wrong segment count");
    return meetings;
}

void BM_LoadAllSegments(benchmark::State& state)
{
    const Library& library = filledLibrary();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = library.open();
        state.ResumeTiming();
        auto meetings = loadEverything(*store, state);
        benchmark::DoNotOptimize(meetings.data());
        state.PauseTiming();
        meetings.clear();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllSegments)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveNothingChangedWithEverythingLoaded(benchmark::State& state)
{
    auto store = filledLibrary().open();
    const auto meetings = loadEverything(*store, state);
    for (auto _ : state) {
        if (!store->save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveNothingChangedWithEverythingLoaded)->Unit(benchmark::kMicrosecond);

void BM_SaveOneEditedSegmentWithEverythingLoaded(benchmark::State& state)
{
    auto store = filledLibrary().open();
    const auto meetings = loadEverything(*store, state);
    int n = 0;
    for (auto _ : state) {
        const auto& segment = meetings[std::size_t(n % kMeetings)]->segments()[std::size_t(n % kSegments)];
        segment->set(&TranscriptSegment::text, u"Edited phrase %1"_s.arg(n++));
        if (!store->save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveOneEditedSegmentWithEverythingLoaded)->Unit(benchmark::kMicrosecond);

/// Saving one new meeting of 200 segments while the whole library is loaded and every meeting,
/// the new ones too, stays held, as when one more meeting is recorded with the lists open: a save
/// should cost what the new meeting writes, not what is loaded. The new meetings are deleted
/// afterwards, untimed, so that the library stays as the other benchmarks expect it.
void BM_InsertMeetingWithEverythingLoaded(benchmark::State& state)
{
    auto store = filledLibrary().open();
    const auto meetings = loadEverything(*store, state);
    std::vector<std::shared_ptr<Meeting>> inserted;
    int n = kMeetings;
    for (auto _ : state) {
        state.PauseTiming();
        auto meeting = makeMeeting(n++);
        inserted.push_back(meeting);
        state.ResumeTiming();
        store->context().insert(meeting);
        if (!store->save())
            state.SkipWithError("save failed");
    }
    for (const auto& meeting : inserted)
        store->context().remove(meeting);
    if (!store->save())
        state.SkipWithError("removing the new meetings failed");
    state.counters["loaded_meetings"] = kMeetings;
    state.counters["segments_per_meeting"] = kSegments;
}
BENCHMARK(BM_InsertMeetingWithEverythingLoaded)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
