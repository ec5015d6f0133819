#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tessaro {

/// The audio engine a meeting's player drives: one node per attached file, all heard together.
/// A node plays what was scheduled on it, from a frame of its file, once told to play. Lives on
/// the thread of its player.
class PlaybackEngine {
public:
    /// What an attached file holds, in the file's own frames.
    struct FileLength {
        std::int64_t frames = 0;
        int sampleRate = 0; ///< Hz, the file's processing rate
    };

    virtual ~PlaybackEngine() = default;

    /// Opens `path` and gives it a node, numbered in attach order; none (and no node) when the
    /// file cannot be read.
    virtual std::optional<FileLength> attach(const QString& path) = 0;

    /// Starts the output; false when the output cannot start.
    virtual bool start() = 0;
    /// Pauses the output where it stands.
    virtual void pause() = 0;
    /// Stops the output.
    virtual void stop() = 0;

    /// Schedules `frameCount` frames of the node's file from `startFrame`, after what it holds.
    virtual void scheduleSegment(int node, std::int64_t startFrame, std::int64_t frameCount) = 0;
    /// Starts or resumes the node.
    virtual void playNode(int node) = 0;
    /// Holds the node where it is.
    virtual void pauseNode(int node) = 0;
    /// Stops the node and forgets what was scheduled on it.
    virtual void stopNode(int node) = 0;
};

} // namespace tessaro
