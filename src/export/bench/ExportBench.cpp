// Time to write the PDF of a three-hour meeting (about 3,000 transcript lines and a full set of
// deliverables) with its transcript appendix, from the snapshot the meeting screen takes. Its
// own entry: drawing documents needs a GUI application.
#include "export/MeetingMarkdown.h"
#include "export/MeetingPDF.h"
#include "export/tests/MeetingExportFixtures.h"

#include "store/Meeting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace tessaro;

void BM_MeetingPDFWithTranscript(benchmark::State& state)
{
    const auto meeting = testing::longMeeting(3, int(state.range(0)));
    const auto snapshot = MeetingExportSnapshot::fromMeeting(*meeting);
    QTemporaryDir folder;
    for (auto _ : state) {
        const auto written =
            MeetingExport::writeMeetingPDF(snapshot, folder.path(), MeetingExport::PaperSize::a4, true, nullptr);
        if (!written) {
            state.SkipWithError("export failed");
            return;
        }
        state.PauseTiming();
        state.counters["bytes"] = double(QFileInfo(*written).size());
        QFile::remove(*written);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MeetingPDFWithTranscript)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MeetingSnapshot(benchmark::State& state)
{
    const auto meeting = testing::longMeeting(3, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MeetingExportSnapshot::fromMeeting(*meeting));
}
BENCHMARK(BM_MeetingSnapshot)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_MeetingMarkdownWithTranscript(benchmark::State& state)
{
    const auto meeting = testing::longMeeting(3, int(state.range(0)));
    const auto snapshot = MeetingExportSnapshot::fromMeeting(*meeting);
    for (auto _ : state)
        benchmark::DoNotOptimize(MeetingExport::markdown(snapshot, true, nullptr));
}
BENCHMARK(BM_MeetingMarkdownWithTranscript)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Private XDG folders: a benchmark never reads or writes the user's own settings.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString path = home.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        ::setenv(name, QFile::encodeName(path).constData(), 1);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
