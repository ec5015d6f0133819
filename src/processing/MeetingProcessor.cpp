#include "processing/MeetingProcessor.h"

#include <QFileInfo>

#include <algorithm>

namespace tessaro {

bool hasLocalAudio(const Meeting& meeting, const FileStore& fileStore)
{
    const auto& recordings = meeting.recordingsStorage.items();
    if (recordings.empty())
        return false;
    // The last recording by start; among equal starts the later stored one.
    auto last = recordings.front();
    for (const auto& recording : recordings) {
        if (recording->startedAt >= last->startedAt)
            last = recording;
    }
    const auto& tracks = last->tracksStorage.items();
    return std::any_of(tracks.begin(), tracks.end(), [&](const auto& track) {
        return !track->relativePath.isEmpty() && QFileInfo(fileStore.absolutePath(track->relativePath)).isFile();
    });
}

} // namespace tessaro
