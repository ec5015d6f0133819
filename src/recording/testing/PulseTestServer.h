#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <expected>
#include <functional>
#include <memory>
#include <vector>

namespace tessaro::testing {

/// A private PulseAudio server for one test process: an output "tsink" (a null sink, the
/// default output) and, when asked, an input "testmic": fed by playing into "micsink", or
/// hearing what "tsink" plays, as a microphone hears the loudspeakers.
/// PULSE_SERVER points at it while it lives, so the code under test connects to it alone.
class PulseTestServer {
public:
    enum class Inputs { microphone, microphoneHearingOutput, none };

    /// Starts the server; fails with the reason when it cannot run here.
    static std::expected<std::unique_ptr<PulseTestServer>, QString> start(Inputs inputs);
    ~PulseTestServer();

    /// Kills the server at once, as a crash does; its clients lose it.
    void kill();
    /// Starts the server again on the same socket after `kill()`; false when it does not serve.
    bool restart();

    /// Runs pactl against the server; false when it fails.
    bool pactl(const QStringList& arguments) const;
    /// Starts playing `wav` into `sink` from a separate process.
    std::unique_ptr<QProcess> play(const QString& wav, const QString& sink) const;
    /// Starts playing `wav` into `sink` from a separate process whose stream carries this
    /// process's id, so that the server lists it as this application's own playback.
    std::unique_ptr<QProcess> playAsThisProcess(const QString& wav, const QString& sink) const;

    /// Speech for the tests, a 48 kHz stereo WAV made once per process; empty when the tools are missing.
    static QString speechWav();
    /// A 48 kHz stereo WAV that opens with a 100 ms rising sweep, then speech: its first sound is
    /// unmistakable in a track. Made once per process; empty when the tools are missing.
    static QString markedSpeechWav();
    /// The first 100 ms of `markedSpeechWav()` (the sweep) as mono float samples at `sampleRate`.
    static std::vector<float> markedSpeechOnset(int sampleRate);

private:
    PulseTestServer() = default;
    QProcessEnvironment clientEnvironment() const;
    /// Runs pulseaudio with the script; the reason when it does not serve.
    std::expected<void, QString> launch();

    QTemporaryDir m_folder;
    QString m_socket;
    QString m_script;
    QProcess m_server;
    QByteArray m_previousServer;
};

/// Polls `condition` until it holds or `seconds` pass; the wait bounds a test, it measures nothing.
bool waitUntil(const std::function<bool()>& condition, double seconds = 20.0);

} // namespace tessaro::testing
