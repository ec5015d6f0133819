#include "recording/AudioImport.h"

#include "recording/internal/FFmpegAudioImporter.h"
#include "store/Meeting.h"

namespace tessaro {

using namespace Qt::StringLiterals;

std::shared_ptr<Meeting> ImportedMeeting::makeMeeting() const
{
    auto meeting = std::make_shared<Meeting>(meetingID, title, startedAt, endedAt, MeetingMode::inPerson,
                                             MeetingStatus::scheduled, std::nullopt, language, std::nullopt,
                                             titleIsAutomatic);
    auto recording = std::make_shared<Recording>(recordingID, startedAt, endedAt, audio.duration, sourceDeviceName);
    recording->tracksStorage.append(std::make_shared<AudioTrack>(trackID, TrackKind::microphone, trackRelativePath,
                                                                 u"m4a"_s, qRound64(audio.sampleRate),
                                                                 audio.channels));
    meeting->recordingsStorage.append(recording);
    return meeting;
}

QStringList AudioImporter::supportedExtensions()
{
    // Containers FFmpeg reads that people bring from recorders, phones, messengers and meetings.
    return {u"m4a"_s,  u"mp3"_s,  u"wav"_s,  u"aac"_s, u"flac"_s, u"ogg"_s, u"oga"_s, u"opus"_s,
            u"wma"_s,  u"aiff"_s, u"aif"_s,  u"caf"_s, u"amr"_s,  u"3gp"_s, u"mp4"_s, u"m4v"_s,
            u"mov"_s,  u"mkv"_s,  u"webm"_s, u"avi"_s, u"mpeg"_s, u"mpg"_s, u"wmv"_s};
}

std::unique_ptr<AudioImporter> makeAudioImporter(const FileStore& fileStore)
{
    return std::make_unique<FFmpegAudioImporter>(fileStore);
}

} // namespace tessaro
