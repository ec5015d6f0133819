// CPU cost of capture: records the microphone and the other applications' sound from a private
// sound server for a number of seconds and reports the process's CPU time per minute of audio.

#include "recording/internal/PulseMicrophoneCapture.h"
#include "recording/internal/PulseSystemAudioCapture.h"

#include "recording/testing/PulseTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 20.0;
    auto server = tessaro::testing::PulseTestServer::start(tessaro::testing::PulseTestServer::Inputs::microphone);
    if (!server) {
        std::fprintf(stderr, "bench_capture: the sound server cannot run: %s\n", qPrintable(server.error()));
        return 1;
    }
    QTemporaryDir folder;
    auto mic = tessaro::PulseMicrophoneCapture::create(folder.path(), tessaro::AudioQuality::high, {});
    auto system = tessaro::PulseSystemAudioCapture::create(folder.path(), tessaro::AudioQuality::high);
    if (!mic || !system)
        return 1;
    const double before = cpuSeconds();
    if (!(*mic)->start() || !(*system)->start())
        return 1;
    auto player = (*server)->play(tessaro::testing::PulseTestServer::speechWav(), u"tsink"_s);
    // Coarse sleeps, so that the waiting itself costs next to nothing of the measured CPU time.
    QDeadlineTimer deadline(qint64((seconds + 30) * 1000));
    while ((*mic)->writtenFrames() < qint64(seconds * 48000) && !deadline.hasExpired())
        QThread::msleep(100);
    const double micSeconds = (*mic)->stop();
    const double systemSeconds = (*system)->stop();
    const double cpu = cpuSeconds() - before;
    const double audioMinutes = std::max(micSeconds, systemSeconds) / 60.0;
    std::printf("capture (mic + system, 48 kHz): %.1f s of audio, %.3f s CPU, %.2f CPU s per audio minute (%.2f %% of one core)\n",
                audioMinutes * 60, cpu, cpu / audioMinutes, 100.0 * cpu / (audioMinutes * 60));
    player->waitForFinished(10000);
    return 0;
}
