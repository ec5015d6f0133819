#include "RecordScreenModel.h"

#include "recording/AudioImport.h"
#include "recording/AudioInputDevices.h"
#include "recording/MicrophoneLevelMonitor.h"
#include "recording/internal/RecordingLogging.h"
#include "recording/view/RecordingConsentFlow.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString preferredMicrophoneKey = u"preferredMicrophoneID"_s;
const QString micGainKey = u"micGain"_s;
/// Whether the next recording is an interview.
const QString interviewModeKey = u"record.interviewMode"_s;

constexpr double minimumGain = 0.25;
constexpr double maximumGain = 2.0;
constexpr double gainStep = 0.05;

QString storedMicrophone()
{
    return QSettings().value(preferredMicrophoneKey).toString();
}

} // namespace

RecordScreenModel::RecordScreenModel(AudioInputDevices* devices, MicrophoneLevelMonitor& monitor, ConsentStep consent,
                                     StartRecording startRecording, ImportAudio importAudio, QObject* parent)
    : QObject(parent)
    , m_inputDevices(devices)
    , m_monitor(monitor)
    , m_consent(std::move(consent))
    , m_startRecording(std::move(startRecording))
    , m_importAudio(std::move(importAudio))
    , m_importFolder(QUrl::fromLocalFile(QDir::homePath()))
{
    Q_ASSERT(m_startRecording && m_importAudio && m_consent.context && m_consent.cancelled);
    connect(&m_consent.flow, &RecordingConsentFlow::sheetChanged, this, &RecordScreenModel::followConsentSheet);
    // The engine's rule for the same setting (a value of 0 or less means 100 %), kept in double
    // precision so that a stored step reads back exactly.
    const double stored = QSettings().value(micGainKey, 1.0).toDouble();
    m_gain = stored > 0 ? std::clamp(stored, minimumGain, maximumGain) : 1.0;
    if (m_inputDevices)
        connect(m_inputDevices, &AudioInputDevices::devicesChanged, this, &RecordScreenModel::refresh);
    connect(&m_monitor, &MicrophoneLevelMonitor::isRunningChanged, this, &RecordScreenModel::meterShownChanged);
    connect(&m_monitor, &MicrophoneLevelMonitor::levelsChanged, this, [this] {
        Q_EMIT levelsChanged();
        Q_EMIT levelVerdictChanged();
        Q_EMIT levelToneChanged();
    });
    refresh();
}

QString RecordScreenModel::gainText() const
{
    const QLocale locale;
    return locale.toString(qRound(m_gain * 100)) + locale.percent();
}

bool RecordScreenModel::canResetGain() const
{
    return std::abs(m_gain - 1.0) >= gainStep / 2;
}

bool RecordScreenModel::meterShown() const
{
    return m_monitor.isRunning();
}

QList<qreal> RecordScreenModel::levels() const
{
    // QML's list<real> takes doubles; a list of floats would reach it empty.
    const QList<float> levels = m_monitor.levels();
    return {levels.begin(), levels.end()};
}

QString RecordScreenModel::levelVerdict() const
{
    switch (m_monitor.status()) {
    case MicrophoneLevelMonitor::Status::tooQuiet:
        return tr("Too quiet");
    case MicrophoneLevelMonitor::Status::optimal:
        return tr("Optimal");
    case MicrophoneLevelMonitor::Status::tooLoud:
        return tr("Too loud");
    }
    return {};
}

QString RecordScreenModel::levelTone() const
{
    switch (m_monitor.status()) {
    case MicrophoneLevelMonitor::Status::tooQuiet:
        return u"quiet"_s;
    case MicrophoneLevelMonitor::Status::optimal:
        return u"optimal"_s;
    case MicrophoneLevelMonitor::Status::tooLoud:
        return u"loud"_s;
    }
    return {};
}

bool RecordScreenModel::ready() const
{
    return m_ready;
}

bool RecordScreenModel::canStart() const
{
    return m_canStart;
}

bool RecordScreenModel::canImport() const
{
    return m_canImport;
}

QStringList RecordScreenModel::importNameFilters() const
{
    QStringList patterns;
    for (const QString& extension : AudioImporter::supportedExtensions())
        patterns.append(u"*."_s + extension);
    //: File picker filter; %1 is the list of file patterns such as "*.mp3 *.wav".
    return {tr("Audio and video files (%1)").arg(patterns.join(u' '))};
}

void RecordScreenModel::setRecordingRunning(bool running)
{
    if (running == m_recordingRunning)
        return;
    m_recordingRunning = running;
    refresh();
}

void RecordScreenModel::setAppActive(bool active)
{
    if (active == m_appActive)
        return;
    m_appActive = active;
    refreshMeter();
}

void RecordScreenModel::chooseMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    refresh();
}

bool RecordScreenModel::interviewMode() const
{
    return QSettings().value(interviewModeKey, false).toBool();
}

void RecordScreenModel::setInterviewMode(bool on)
{
    if (interviewMode() == on)
        return;
    QSettings().setValue(interviewModeKey, on);
    Q_EMIT interviewModeChanged();
}

void RecordScreenModel::chooseDevice(int row)
{
    if (row < 0 || row >= m_devices.rowCount())
        return;
    QSettings().setValue(preferredMicrophoneKey, m_devices.uidAt(row));
    refresh();
}

void RecordScreenModel::setGain(double gain)
{
    const double stepped = std::clamp(std::round(gain / gainStep) * gainStep, minimumGain, maximumGain);
    if (std::abs(stepped - m_gain) < gainStep / 2)
        return;
    const bool couldReset = canResetGain();
    const QString oldText = gainText();
    m_gain = stepped;
    QSettings().setValue(micGainKey, m_gain);
    Q_EMIT gainChanged();
    if (gainText() != oldText)
        Q_EMIT gainTextChanged();
    if (canResetGain() != couldReset)
        Q_EMIT canResetGainChanged();
}

void RecordScreenModel::resetGain()
{
    setGain(1.0);
}

void RecordScreenModel::setLauncherVisible(bool visible)
{
    if (visible == m_launcherVisible)
        return;
    m_launcherVisible = visible;
    refreshMeter();
}

void RecordScreenModel::beginRecording()
{
    if (!m_canStart) {
        qCInfo(lcRecording) << "Inicio de grabación rechazado: no está listo o ya hay una sesión en curso";
        return;
    }
    m_consent.flow.begin(m_consent.context(), [self = QPointer(this)](std::optional<MeetingConsent> consent) {
        if (self)
            self->startNow(std::move(consent));
    });
}

void RecordScreenModel::confirmConsent()
{
    m_consent.flow.confirm();
}

void RecordScreenModel::skipConsent()
{
    m_consent.flow.skip();
}

void RecordScreenModel::cancelConsent()
{
    if (!m_consent.flow.sheet())
        return;
    qCInfo(lcRecording) << "Consentimiento cancelado: la grabación no se inicia";
    m_consent.flow.cancel();
    m_consent.cancelled();
}

void RecordScreenModel::followConsentSheet()
{
    RecordingConsentModel* presentation = m_consent.flow.sheet();
    // The view may still hold the old sheet until it has processed the change.
    if (m_consentSheet)
        m_consentSheet->deleteLater();
    m_consentSheet = presentation ? new RecordingConsentSheetModel(*presentation, this) : nullptr;
    Q_EMIT consentSheetChanged();
    refresh();
}

void RecordScreenModel::startNow(std::optional<MeetingConsent> consent)
{
    // The meter holds the microphone; the capture must find it free.
    m_monitor.stop();
    setStarting(true);
    setStartError({});
    const MeetingMode mode = m_mode == Mode::InPerson ? MeetingMode::inPerson : MeetingMode::videoCall;
    m_startRecording(mode, std::move(consent), [self = QPointer(this)](std::optional<QString> failure) {
        if (!self)
            return;
        if (failure) {
            qCWarning(lcRecording) << "No se pudo iniciar la grabación:" << *failure;
            self->setStartError(*failure);
        }
        self->setStarting(false);
    });
}

void RecordScreenModel::importFile(const QUrl& file)
{
    if (!m_canImport || !file.isLocalFile()) {
        qCInfo(lcRecording) << "Importación rechazada: hay una importación o una grabación en curso, o no es un archivo local";
        return;
    }
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath());
    if (folder != m_importFolder) {
        m_importFolder = folder;
        Q_EMIT importFolderChanged();
    }
    setImporting(true);
    setImportError({});
    m_importAudio(file.toLocalFile(), [self = QPointer(this)](std::optional<QString> failure) {
        if (!self)
            return;
        if (failure)
            self->setImportError(*failure);
        self->setImporting(false);
    });
}

void RecordScreenModel::dismissStartError()
{
    setStartError({});
}

void RecordScreenModel::dismissImportError()
{
    setImportError({});
}

void RecordScreenModel::refresh()
{
    const QList<InputDevice> inputs = m_inputDevices ? m_inputDevices->inputDevices() : QList<InputDevice>{};
    // The server may go away and come back while the screen lives.
    m_serverReachable = m_inputDevices && m_inputDevices->serverReachable();
    m_devices.setDevices(inputs);
    const int selected = m_devices.rowOf(storedMicrophone());
    if (selected != m_selectedDeviceIndex) {
        m_selectedDeviceIndex = selected;
        Q_EMIT selectedDeviceIndexChanged();
    }

    // PulseAudio asks no permission: a microphone is ready when the server answers and lists an input.
    const QString unreachable = tr("The sound server (PulseAudio or PipeWire) cannot be reached.");
    ReadinessItem microphone{u"mic.fill"_s, tr("Microphone"), m_serverReachable && !inputs.isEmpty(), {}};
    if (!m_serverReachable)
        microphone.detail = unreachable;
    else if (inputs.isEmpty())
        microphone.detail = tr("No microphone is connected.");
    else
        microphone.detail = m_devices.data(m_devices.index(selected), InputDeviceListModel::NameRole).toString();
    QList<ReadinessItem> items{microphone};
    if (m_mode == Mode::VideoCall) {
        items.append({u"waveform"_s, tr("System audio (meeting audio)"), m_serverReachable,
                      m_serverReachable ? tr("Sound of the other applications") : unreachable});
    }
    m_readiness.setItems(items);

    const bool ready = std::all_of(items.begin(), items.end(), [](const ReadinessItem& item) { return item.ready; });
    if (ready != m_ready) {
        m_ready = ready;
        Q_EMIT readyChanged();
    }
    // An import writes a meeting of its own: a recording waits until it is done.
    const bool canStart = ready && !m_recordingRunning && !m_isStarting && !m_isImporting && !m_consent.flow.sheet();
    if (canStart != m_canStart) {
        m_canStart = canStart;
        Q_EMIT canStartChanged();
    }
    const bool canImport = !m_isImporting && !m_recordingRunning;
    if (canImport != m_canImport) {
        m_canImport = canImport;
        Q_EMIT canImportChanged();
    }
    refreshMeter();
}

void RecordScreenModel::refreshMeter()
{
    const MicrophoneLevelMonitor::Conditions conditions{
        .isScreenVisible = m_launcherVisible,
        .isRecording = m_recordingRunning || m_isStarting,
        .hasPermission = m_serverReachable && m_devices.rowCount() > 1,
        .isAppActive = m_appActive,
    };
    m_monitor.update(conditions, storedMicrophone());
}

void RecordScreenModel::setStarting(bool starting)
{
    if (starting == m_isStarting)
        return;
    m_isStarting = starting;
    Q_EMIT isStartingChanged();
    refresh();
}

void RecordScreenModel::setImporting(bool importing)
{
    if (importing == m_isImporting)
        return;
    m_isImporting = importing;
    Q_EMIT isImportingChanged();
    refresh();
}

void RecordScreenModel::setStartError(const QString& message)
{
    if (message == m_startError)
        return;
    m_startError = message;
    Q_EMIT startErrorChanged();
}

void RecordScreenModel::setImportError(const QString& message)
{
    if (message == m_importError)
        return;
    m_importError = message;
    Q_EMIT importErrorChanged();
}

} // namespace tessaro
