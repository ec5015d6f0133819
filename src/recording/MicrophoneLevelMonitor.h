#pragma once

#include "recording/MicrophoneLevelSource.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tessaro {

/// The live meter of the chosen microphone before a recording: a short history of levels and
/// whether a source is open. It opens the microphone only while the record screen is visible,
/// the application is active, the microphone is allowed and nothing records. GUI thread only.
class MicrophoneLevelMonitor : public QObject {
    Q_OBJECT
    /// The latest levels, oldest first, at most `historyLength`, each 0 ... 1.
    Q_PROPERTY(QList<float> levels READ levels NOTIFY levelsChanged)
    /// A source is open.
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    /// The device the open source was started with; empty for the default input.
    Q_PROPERTY(QString runningDeviceUID READ runningDeviceUID NOTIFY runningDeviceUIDChanged)
    /// The verdict on the recent levels; changes with `levels`.
    Q_PROPERTY(Status status READ status NOTIFY levelsChanged)

public:
    /// Whether the input level suits a recording.
    enum class Status { tooQuiet, optimal, tooLoud };
    Q_ENUM(Status)

    /// What decides whether the meter runs.
    struct Conditions {
        bool isScreenVisible = false;
        bool isRecording = false;
        bool hasPermission = false;
        bool isAppActive = false;

        friend bool operator==(const Conditions&, const Conditions&) = default;
    };

    static constexpr qsizetype historyLength = 28;

    using SourceFactory = std::function<std::unique_ptr<MicrophoneLevelSource>()>;

    /// `makeSource` builds a new source for every start.
    explicit MicrophoneLevelMonitor(SourceFactory makeSource, QObject* parent = nullptr);
    ~MicrophoneLevelMonitor() override;

    QList<float> levels() const { return m_levels; }
    bool isRunning() const { return m_isRunning; }
    QString runningDeviceUID() const { return m_runningDeviceUID; }
    Status status() const;

    /// Opens, reopens (for another device) or closes the source for the given conditions.
    void update(const Conditions& conditions, const QString& deviceUID);
    /// Closes the source and clears the history.
    void stop();
    /// Adds a level from the source; dropped while stopped.
    void append(float level);

Q_SIGNALS:
    void levelsChanged();
    void isRunningChanged();
    void runningDeviceUIDChanged();

private:
    void setLevels(QList<float> levels);
    void setRunning(bool running, const QString& deviceUID);

    const SourceFactory m_makeSource;
    std::unique_ptr<MicrophoneLevelSource> m_source;
    QList<float> m_levels;
    bool m_isRunning = false;
    QString m_runningDeviceUID;
};

} // namespace tessaro
