#include "recording/MicrophoneLevelMonitor.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace tessaro {

namespace {

// The verdict looks at about the last second of levels.
constexpr qsizetype verdictWindow = 8;
constexpr float tooLoudFrom = 0.94f;
constexpr float quietBelow = 0.3f;

} // namespace

MicrophoneLevelMonitor::MicrophoneLevelMonitor(SourceFactory makeSource, QObject* parent)
    : QObject(parent)
    , m_makeSource(std::move(makeSource))
{
}

MicrophoneLevelMonitor::~MicrophoneLevelMonitor()
{
    if (m_source) {
        m_source->setLevelHandler({});
        m_source->stop();
    }
}

MicrophoneLevelMonitor::Status MicrophoneLevelMonitor::status() const
{
    if (m_levels.isEmpty())
        return Status::tooQuiet;
    const auto recent = m_levels.last(std::min(verdictWindow, m_levels.size()));
    const float loudest = *std::max_element(recent.begin(), recent.end());
    if (loudest >= tooLoudFrom)
        return Status::tooLoud;
    if (loudest < quietBelow)
        return Status::tooQuiet;
    return Status::optimal;
}

void MicrophoneLevelMonitor::update(const Conditions& conditions, const QString& deviceUID)
{
    if (!conditions.isScreenVisible || conditions.isRecording || !conditions.hasPermission || !conditions.isAppActive) {
        stop();
        return;
    }
    if (m_isRunning && m_runningDeviceUID == deviceUID)
        return;
    // Every restart clears the history, so a new device never shows the old one's levels.
    stop();
    auto source = m_makeSource();
    QPointer<MicrophoneLevelMonitor> self(this);
    source->setLevelHandler([self](float level) {
        QMetaObject::invokeMethod(
            self.get(), [self, level] {
                if (self)
                    self->append(level);
            },
            Qt::QueuedConnection);
    });
    if (!source->start(deviceUID)) {
        // The next update tries again; the meter stays silent meanwhile.
        source->setLevelHandler({});
        source->stop();
        return;
    }
    m_source = std::move(source);
    setRunning(true, deviceUID);
}

void MicrophoneLevelMonitor::stop()
{
    if (m_source) {
        m_source->setLevelHandler({});
        m_source->stop();
        m_source.reset();
    }
    setRunning(false, {});
    setLevels({});
}

void MicrophoneLevelMonitor::append(float level)
{
    // Levels still in flight after a stop belong to a closed source.
    if (!m_isRunning)
        return;
    QList<float> levels = m_levels;
    levels.append(std::clamp(level, 0.0f, 1.0f));
    if (levels.size() > historyLength)
        levels.remove(0, levels.size() - historyLength);
    setLevels(std::move(levels));
}

void MicrophoneLevelMonitor::setLevels(QList<float> levels)
{
    if (levels == m_levels)
        return;
    m_levels = std::move(levels);
    Q_EMIT levelsChanged();
}

void MicrophoneLevelMonitor::setRunning(bool running, const QString& deviceUID)
{
    if (running != m_isRunning) {
        m_isRunning = running;
        Q_EMIT isRunningChanged();
    }
    if (deviceUID != m_runningDeviceUID) {
        m_runningDeviceUID = deviceUID;
        Q_EMIT runningDeviceUIDChanged();
    }
}

} // namespace tessaro
