#pragma once

#include "meetingviews/PlaybackEngine.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace tessaro {

/// A playback engine that plays nothing: it knows the lengths of its files by path and writes
/// down every command, so tests can read what a player asked of it.
class RecordingPlaybackEngine final : public PlaybackEngine {
public:
    /// What tests set and read; shared so that it outlives the player that owns the engine.
    struct Log {
        QMap<QString, FileLength> files; ///< the readable files; any other path fails to open
        bool startFails = false;
        QStringList commands;
    };

    explicit RecordingPlaybackEngine(std::shared_ptr<Log> log) : m_log(std::move(log)) {}

    std::optional<FileLength> attach(const QString& path) override
    {
        const auto found = m_log->files.constFind(path);
        if (found == m_log->files.cend() || found->frames < 1)
            return std::nullopt;
        m_log->commands.append(QStringLiteral("attach %1").arg(path));
        return *found;
    }
    bool start() override
    {
        m_log->commands.append(QStringLiteral("start"));
        return !m_log->startFails;
    }
    void pause() override { m_log->commands.append(QStringLiteral("pause")); }
    void stop() override { m_log->commands.append(QStringLiteral("stop")); }
    void scheduleSegment(int node, std::int64_t startFrame, std::int64_t frameCount) override
    {
        m_log->commands.append(QStringLiteral("schedule %1 %2+%3").arg(node).arg(startFrame).arg(frameCount));
    }
    void playNode(int node) override { m_log->commands.append(QStringLiteral("play %1").arg(node)); }
    void pauseNode(int node) override { m_log->commands.append(QStringLiteral("pause %1").arg(node)); }
    void stopNode(int node) override { m_log->commands.append(QStringLiteral("stop %1").arg(node)); }

private:
    std::shared_ptr<Log> m_log;
};

} // namespace tessaro
