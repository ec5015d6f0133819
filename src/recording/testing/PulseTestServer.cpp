#include "recording/testing/PulseTestServer.h"

#include "recording/testing/TrackFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace tessaro::testing {

namespace {

bool runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, double seconds)
{
    QDeadlineTimer deadline(qint64(seconds * 1000));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

std::expected<std::unique_ptr<PulseTestServer>, QString> PulseTestServer::start(Inputs inputs)
{
    if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty() || QStandardPaths::findExecutable(u"pactl"_s).isEmpty())
        return std::unexpected(u"pulseaudio or pactl is not installed"_s);
    std::unique_ptr<PulseTestServer> server(new PulseTestServer);
    if (!server->m_folder.isValid())
        return std::unexpected(u"no temporary folder"_s);
    const QString root = server->m_folder.path();
    server->m_socket = root + u"/native"_s;
    QStringList script{
        u"load-module module-native-protocol-unix socket=%1 auth-anonymous=1"_s.arg(server->m_socket),
        u"load-module module-null-sink sink_name=tsink"_s,
        u"set-default-sink tsink"_s,
    };
    if (inputs == Inputs::microphone) {
        script << u"load-module module-null-sink sink_name=micsink"_s
               << u"load-module module-remap-source source_name=testmic master=micsink.monitor channels=1 channel_map=mono"_s
               << u"set-default-source testmic"_s;
    } else if (inputs == Inputs::microphoneHearingOutput) {
        script << u"load-module module-remap-source source_name=testmic master=tsink.monitor channels=1 channel_map=mono"_s
               << u"set-default-source testmic"_s;
    }
    QFile scriptFile(root + u"/server.pa"_s);
    if (!scriptFile.open(QIODevice::WriteOnly) || scriptFile.write(QByteArray(script.join(u'\n').toUtf8()).append('\n')) < 0)
        return std::unexpected(u"cannot write the server script"_s);
    scriptFile.close();

    server->m_script = scriptFile.fileName();
    if (auto launched = server->launch(); !launched)
        return std::unexpected(launched.error());
    server->m_previousServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QString(u"unix:"_s + server->m_socket).toUtf8());
    return server;
}

std::expected<void, QString> PulseTestServer::launch()
{
    const QString root = m_folder.path();
    // A home and runtime folder of its own: the server finds no user configuration, and tests
    // running side by side never share a socket.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, root);
    environment.insert(u"XDG_RUNTIME_DIR"_s, root);
    environment.insert(u"XDG_CONFIG_HOME"_s, root + u"/config"_s);
    environment.insert(u"PULSE_RUNTIME_PATH"_s, root + u"/runtime"_s);
    environment.insert(u"PULSE_STATE_PATH"_s, root + u"/state"_s);
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Tests run as root here: --system=false keeps it a per-user server despite its warning.
    m_server.start(u"pulseaudio"_s, {u"--daemonize=no"_s, u"-n"_s, u"-F"_s, m_script, u"--exit-idle-time=-1"_s,
                                     u"--system=false"_s, u"--use-pid-file=false"_s,
                                     u"--disallow-module-loading=false"_s, u"--log-target=stderr"_s});
    if (!m_server.waitForStarted(10000))
        return std::unexpected(u"pulseaudio did not start: %1"_s.arg(m_server.errorString()));
    const bool ready = waitUntil([&] { return m_server.state() != QProcess::Running || pactl({u"info"_s}); }, 15.0);
    if (!ready || m_server.state() != QProcess::Running)
        return std::unexpected(u"pulseaudio is not serving: %1"_s.arg(QString::fromLocal8Bit(m_server.readAll().right(600))));
    return {};
}

void PulseTestServer::kill()
{
    m_server.kill();
    m_server.waitForFinished(5000);
}

bool PulseTestServer::restart()
{
    // A killed server leaves its socket file behind.
    QFile::remove(m_socket);
    return launch().has_value();
}

PulseTestServer::~PulseTestServer()
{
    if (m_previousServer.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_previousServer);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

QProcessEnvironment PulseTestServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PULSE_SERVER"_s, u"unix:"_s + m_socket);
    environment.insert(u"HOME"_s, m_folder.path());
    return environment;
}

bool PulseTestServer::pactl(const QStringList& arguments) const
{
    return runTool(u"pactl"_s, arguments, clientEnvironment());
}

std::unique_ptr<QProcess> PulseTestServer::play(const QString& wav, const QString& sink) const
{
    auto player = std::make_unique<QProcess>();
    player->setProcessEnvironment(clientEnvironment());
    player->start(u"paplay"_s, {u"--device=%1"_s.arg(sink), wav});
    player->waitForStarted(10000);
    return player;
}

std::unique_ptr<QProcess> PulseTestServer::playAsThisProcess(const QString& wav, const QString& sink) const
{
    auto player = std::make_unique<QProcess>();
    player->setProcessEnvironment(clientEnvironment());
    player->start(u"paplay"_s, {u"--device=%1"_s.arg(sink),
                                u"--property=application.process.id=%1"_s.arg(QCoreApplication::applicationPid()), wav});
    player->waitForStarted(10000);
    return player;
}

QString PulseTestServer::speechWav()
{
    static const QString path = [] {
        static QTemporaryDir temporary;
        const QString folder = temporary.path();
        const QString voice = folder + u"/voice.wav"_s;
        const QString speech = folder + u"/speech.wav"_s;
        if (!runTool(u"espeak-ng"_s, {u"-w"_s, voice, u"Good morning everyone, let us review the budget for the next quarter."_s}))
            return QString();
        if (!runTool(u"sox"_s, {voice, u"-r"_s, u"48000"_s, u"-c"_s, u"2"_s, speech}))
            return QString();
        return speech;
    }();
    return path;
}

QString PulseTestServer::markedSpeechWav()
{
    static const QString path = [] {
        const QString speech = speechWav();
        if (speech.isEmpty())
            return QString();
        static QTemporaryDir temporary;
        const QString sweep = temporary.filePath(u"sweep.wav"_s);
        const QString marked = temporary.filePath(u"marked.wav"_s);
        if (!runTool(u"sox"_s, {u"-n"_s, u"-r"_s, u"48000"_s, u"-c"_s, u"2"_s, sweep, u"synth"_s, u"0.1"_s, u"sine"_s, u"400-2400"_s,
                                u"vol"_s, u"0.6"_s}))
            return QString();
        if (!runTool(u"sox"_s, {sweep, speech, marked}))
            return QString();
        return marked;
    }();
    return path;
}

std::vector<float> PulseTestServer::markedSpeechOnset(int sampleRate)
{
    const QString marked = markedSpeechWav();
    if (marked.isEmpty())
        return {};
    QTemporaryDir temporary;
    const QString onset = temporary.filePath(u"onset.wav"_s);
    if (!runTool(u"sox"_s, {marked, u"-r"_s, QString::number(sampleRate), u"-c"_s, u"1"_s, onset, u"trim"_s, u"0"_s, u"0.1"_s}))
        return {};
    const auto track = TrackFile::read(onset);
    return track ? track->samples : std::vector<float>{};
}

} // namespace tessaro::testing
