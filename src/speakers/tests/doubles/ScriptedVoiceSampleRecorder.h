#pragma once

#include "speakers/VoiceSampleRecording.h"

#include <QDir>

namespace tessaro {

/// A recorder that records nothing: it remembers where it was asked to record, hands out the
/// level callback for the test to call, or fails with `failure`.
class ScriptedVoiceSampleRecorder : public VoiceSampleRecording {
public:
    QString failure;
    QString directory;
    std::function<void(float)> onLevel;
    int starts = 0;
    int stops = 0;
    bool running = false;

    std::expected<QString, QString> start(const QString& folder, std::function<void(float)> levels) override
    {
        ++starts;
        if (!failure.isEmpty())
            return std::unexpected(failure);
        directory = folder;
        onLevel = std::move(levels);
        running = true;
        return QDir(folder).filePath(QStringLiteral("mic.caf"));
    }

    void stop() override
    {
        ++stops;
        running = false;
    }
};

/// Microphone access as a test sets it.
class FixedMicrophoneAccess : public MicrophoneAccess {
public:
    bool denied = false;
    int settingsOpened = 0;

    bool isDenied() override { return denied; }
    void openSettings() override { ++settingsOpened; }
};

} // namespace tessaro
