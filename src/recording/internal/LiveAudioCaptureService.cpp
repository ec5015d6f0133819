#include "recording/internal/LiveAudioCaptureService.h"

#include "recording/AudioLevel.h"
#include "recording/RecordingDiskSpace.h"
#include "recording/internal/RecordingLogging.h"

#include <QDir>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace tessaro {

LiveAudioCaptureService::LiveAudioCaptureService(const CapturePermissions& permissions, CaptureEnvironment environment, QObject* parent)
    : AudioCaptureService(parent)
    , m_permissions(permissions)
    , m_environment(std::move(environment))
{
    m_freeSpaceCheck.setInterval(m_environment.freeSpaceCheckInterval);
    connect(&m_freeSpaceCheck, &QTimer::timeout, this, &LiveAudioCaptureService::checkFreeSpace);
}

LiveAudioCaptureService::~LiveAudioCaptureService()
{
    stop(false);
}

std::expected<void, CaptureError> LiveAudioCaptureService::start(MeetingMode mode, const QString& directory)
{
    if (m_microphone)
        return std::unexpected(CaptureError::of(CaptureError::Code::alreadyRecording));
    if (!m_permissions.isGranted(AppPermission::microphone))
        return std::unexpected(CaptureError::denied(AppPermission::microphone));
    if (mode == MeetingMode::videoCall && !m_permissions.isGranted(AppPermission::systemAudio))
        return std::unexpected(CaptureError::denied(AppPermission::systemAudio));
    if (auto space = checkFreeSpaceForRecording(m_environment.availableBytes()); !space)
        return std::unexpected(space.error());
    m_directory = directory;

    const QSettings settings;
    const AudioQuality quality = audioQualityFromRawValue(settings.value(u"audioQuality"_s).toString());
    const QString preferredMicrophone = settings.value(u"preferredMicrophoneID"_s).toString();
    const float gain = effectiveMicGain(settings.value(u"micGain"_s, 0.0).toDouble());

    // Both tracks count from this one moment, so that their sounds line up whichever engine
    // starts, or delivers, later.
    const auto origin = std::chrono::steady_clock::now();
    std::unique_ptr<SystemAudioCapture> systemAudio;
    if (mode == MeetingMode::videoCall) {
        auto made = m_environment.makeSystemAudio(directory, quality);
        if (!made)
            return std::unexpected(made.error());
        systemAudio = std::move(*made);
        if (auto started = startTrack(*systemAudio, TrackKind::system, origin); !started) {
            systemAudio->stop();
            return std::unexpected(started.error());
        }
    }
    auto microphone = m_environment.makeMicrophone(directory, quality, preferredMicrophone);
    if (microphone) {
        (*microphone)->setGain(gain);
        if (auto started = startTrack(**microphone, TrackKind::microphone, origin); !started)
            microphone = std::unexpected(started.error());
    }
    if (!microphone) {
        // The system track written so far stays in the folder until the recording is discarded.
        if (systemAudio)
            systemAudio->stop();
        return std::unexpected(microphone.error());
    }
    m_microphone = std::move(*microphone);
    m_systemAudio = std::move(systemAudio);
    m_freeSpaceCheck.start();
    qCInfo(lcRecording) << "Captura iniciada en" << directory;
    return {};
}

void LiveAudioCaptureService::checkFreeSpace()
{
    const std::optional<qint64> available = m_environment.availableBytes();
    if (!m_microphone || checkFreeSpaceForRecording(available))
        return;
    m_freeSpaceCheck.stop();
    qCWarning(lcRecording) << "Queda poco espacio libre (" << *available << "bytes); la grabación se detiene.";
    Q_EMIT captureFailed(CaptureError::of(CaptureError::Code::noDiskSpace));
}

std::expected<void, CaptureError> LiveAudioCaptureService::startTrack(TrackCapture& capture, TrackKind track,
                                                                     std::chrono::steady_clock::time_point origin)
{
    capture.setOrigin(origin);
    capture.setCallbacks(callbacksFor(track));
    return capture.start();
}

CaptureCallbacks LiveAudioCaptureService::callbacksFor(TrackKind track)
{
    QPointer<LiveAudioCaptureService> self(this);
    CaptureCallbacks callbacks;
    callbacks.onLevel = [self, track](float level) {
        QMetaObject::invokeMethod(
            self.get(), [self, track, level] {
                if (self)
                    self->setLevel(track, level);
            },
            Qt::QueuedConnection);
    };
    if (m_consumer) {
        callbacks.onWrite = [consumer = m_consumer, track](std::span<const float> samples) { consumer(samples, track); };
    }
    callbacks.onFailure = [self](const CaptureError& error) {
        QMetaObject::invokeMethod(
            self.get(), [self, error] {
                if (self)
                    Q_EMIT self->captureFailed(error);
            },
            Qt::QueuedConnection);
    };
    return callbacks;
}

void LiveAudioCaptureService::setLevel(TrackKind track, float level)
{
    (track == TrackKind::system ? m_levels.system : m_levels.mic) = level;
    Q_EMIT levelsChanged();
}

std::expected<void, CaptureError> LiveAudioCaptureService::pause()
{
    return setPaused(true);
}

std::expected<void, CaptureError> LiveAudioCaptureService::resume()
{
    return setPaused(false);
}

std::expected<void, CaptureError> LiveAudioCaptureService::setPaused(bool paused)
{
    if (!m_microphone)
        return std::unexpected(CaptureError::of(CaptureError::Code::notRecording));
    if (m_systemAudio)
        m_systemAudio->setPaused(paused);
    m_microphone->setPaused(paused);
    return {};
}

void LiveAudioCaptureService::setMicGain(double micGainSetting)
{
    if (m_microphone)
        m_microphone->setGain(effectiveMicGain(micGainSetting));
}

CaptureResult LiveAudioCaptureService::stop(bool interrupted)
{
    m_freeSpaceCheck.stop();
    CaptureResult result;
    result.wasInterrupted = interrupted;
    if (!m_microphone)
        return result;
    result.tracks = tracks();
    auto microphone = std::move(m_microphone);
    auto systemAudio = std::move(m_systemAudio);
    const double systemDuration = systemAudio ? systemAudio->stop() : 0.0;
    result.duration = std::max(microphone->stop(), systemDuration);
    qCInfo(lcRecording) << "Captura detenida:" << result.duration << "s";
    return result;
}

QList<CaptureResult::Track> LiveAudioCaptureService::tracks() const
{
    QList<CaptureResult::Track> tracks;
    if (!m_microphone)
        return tracks;
    tracks.append({TrackKind::microphone, m_microphone->filePath(), u"caf"_s, m_microphone->sampleRate(), 1});
    if (m_systemAudio)
        tracks.append({TrackKind::system, m_systemAudio->filePath(), u"caf"_s, m_systemAudio->sampleRate(), 1});
    return tracks;
}

void LiveAudioCaptureService::discard()
{
    stop(false);
    if (m_directory)
        QDir(*m_directory).removeRecursively();
    m_directory.reset();
}

} // namespace tessaro
