// What an AI assistant waits for from "tessaro --mcp" over a large library: 1,000 meetings of 200
// transcript segments each. The first search after start-up opens the store and builds every
// meeting's search index (target: under 2 s); a later search (target: under 50 ms); and the
// meeting list.

#include "mcp/MCPToolbox.h"
#include "store/FileStore.h"
#include "store/ModelContainerStore.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

constexpr int kMeetings = 1000;
constexpr int kSegmentsPerMeeting = 200;

/// A store of generated meetings in a temporary folder, made once for the whole run.
class GeneratedLibrary {
public:
    static GeneratedLibrary& shared()
    {
        static GeneratedLibrary library;
        return library;
    }

    QString databasePath() const { return m_folder.filePath(u"default.store"_s); }

private:
    GeneratedLibrary()
    {
        auto files = FileStore::create(m_folder.path());
        auto store = ModelContainerStore::open(*files, {.inMemory = false, .readOnly = false,
                                                        .databasePath = databasePath()});
        if (!store)
            qFatal("No se pudo crear la biblioteca de prueba: %s", qUtf8Printable(store.error().description()));
        // Sentences of words drawn from one list, so that most words occur in many meetings and the
        // queries below match some of them in full.
        static const QStringList words = QStringLiteral(
            "budget release survey schedule customer travel testing version search numbers calendar invitation "
            "quarter autumn training meeting notes review office move laptops support queue outage article status "
            "design offline project team leads plans friday monday tuesday morning afternoon decision owner risk "
            "roadmap hiring contract invoice migration database security onboarding feedback metrics")
                                             .split(u' ');
        quint32 seed = 11;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return int(seed >> 16);
        };
        const QDateTime first(QDate(2022, 1, 3), QTime(9, 0), QTimeZone::utc());
        for (int m = 0; m < kMeetings; ++m) {
            const QDateTime start = first.addDays(m);
            auto meeting = std::make_shared<Meeting>(
                QUuid::createUuid(), u"%1 %2 sync"_s.arg(words[next() % words.size()], words[next() % words.size()]),
                start, start.addSecs(3600), MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en-US"_s,
                std::nullopt, false);
            for (int s = 0; s < kSegmentsPerMeeting; ++s) {
                QStringList sentence{u"We"_s, u"talked"_s, u"about"_s, u"the"_s};
                for (int w = 0; w < 12; ++w)
                    sentence.append(words[next() % words.size()]);
                meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
                    QUuid::createUuid(), sentence.join(u' '), s * 18.0, s * 18.0 + 17.0, Speaker::unknown,
                    qint64(s % 3 + 1), false));
            }
            for (int t = 0; t < 3; ++t) {
                meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
                    QUuid::createUuid(), u"Follow up on the %1"_s.arg(words[next() % words.size()]), std::nullopt,
                    std::nullopt, Priority::medium, t == 0));
            }
            (*store)->context().insert(meeting);
        }
        if (auto saved = (*store)->save(); !saved)
            qFatal("No se pudo guardar la biblioteca de prueba: %s", qUtf8Printable(saved.error().description()));
    }

    QTemporaryDir m_folder;
};

std::unique_ptr<MCPToolbox> openToolbox()
{
    const QString path = GeneratedLibrary::shared().databasePath();
    return std::make_unique<MCPToolbox>([] { return true; }, [path] { return MCPMeetingLibrary::open(path); });
}

const JSONValue searchArguments = JSONValue::object({{u"query"_s, u"budget roadmap"_s}});

void check(benchmark::State& state, const std::expected<MCPToolResult, MCPError>& result)
{
    if (!result || result->isError)
        state.SkipWithError(result ? qPrintable(result->text) : qPrintable(result.error().message));
}

/// The first search of a new server: the store opened and every index built.
void BM_SearchMeetingsCold(benchmark::State& state)
{
    GeneratedLibrary::shared();
    for (auto _ : state) {
        auto toolbox = openToolbox();
        check(state, toolbox->call(u"search_meetings"_s, searchArguments));
    }
}
BENCHMARK(BM_SearchMeetingsCold)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A later search of the same server.
void BM_SearchMeetingsWarm(benchmark::State& state)
{
    auto toolbox = openToolbox();
    check(state, toolbox->call(u"search_meetings"_s, searchArguments));
    for (auto _ : state)
        check(state, toolbox->call(u"search_meetings"_s, searchArguments));
}
BENCHMARK(BM_SearchMeetingsWarm)->Unit(benchmark::kMillisecond);

/// The newest twenty meetings of the same server.
void BM_ListMeetings(benchmark::State& state)
{
    auto toolbox = openToolbox();
    check(state, toolbox->call(u"list_meetings"_s, JSONValue::Object{}));
    for (auto _ : state)
        check(state, toolbox->call(u"list_meetings"_s, JSONValue::Object{}));
}
BENCHMARK(BM_ListMeetings)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessaro
