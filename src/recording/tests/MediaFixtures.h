#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace tessaro::testing {

/// An audio stream read back through FFmpeg, decoded to the end.
struct DecodedAudio {
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0; ///< decoded samples divided by the sample rate
};

/// Decodes the first audio stream of `path`; none when the file has none.
std::optional<DecodedAudio> decodeAudio(const QString& path);

/// Sound and video files made on demand with espeak-ng, sox and ffmpeg (run directly, never
/// through a shell) in a private folder. Each file is made once and then reused.
class MediaFixtures {
public:
    MediaFixtures();

    QString folder() const { return m_folder.path(); }

    QString speechWav();           ///< a few seconds of synthetic speech, 22,050 Hz mono
    QString speechMp3();
    QString speechOpus();          ///< Opus in Ogg, like a messenger's voice note
    QString videoWithSpeech();     ///< MP4: a test pattern with the speech as its sound
    QString videoWithoutSound();
    /// `seconds` of a 440 Hz sine at `sampleRate` on `channels` channels.
    QString sineWav(double seconds, int sampleRate, int channels);
    QString noFramesWav();         ///< a valid WAV header with no samples
    QString notMedia();            ///< text named like an MP3
    QString speechWithCreationTime(const QString& isoTime); ///< M4A tagged with "creation_time"
    /// A copy of the speech under `fileName`, for tests of names.
    QString speechNamed(const QString& fileName);
    /// `minutes` of the speech repeated, at 48 kHz, for the benchmark.
    QString longSpeechWav(int minutes);

    /// Runs `program` with `arguments`; false (and a printed reason) when it fails.
    static bool run(const QString& program, const QStringList& arguments);

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString ffmpeg(const QString& name, const QStringList& arguments);

    QTemporaryDir m_folder;
};

} // namespace tessaro::testing
