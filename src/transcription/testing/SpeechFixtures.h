#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace tessaro::testing {

/// One turn of a made-up conversation: a flite voice, what it says and the silence before it.
struct ConversationTurn {
    QString voice;
    QString text;
    double pauseBefore = 0.75; ///< seconds
};

/// Where a voice really spoke in a conversation track, in seconds from its start (the voice's
/// own leading and trailing silence left out).
struct ReferenceTurn {
    double start = 0;
    double end = 0;
    QString voice;

    friend bool operator==(const ReferenceTurn&, const ReferenceTurn&) = default;
};

/// A conversation track and who spoke when in it.
struct Conversation {
    QString path; ///< 16 kHz mono 16-bit WAV
    double duration = 0;
    std::vector<ReferenceTurn> turns;
};

/// Speech made at test time with flite and sox (run directly, never through a shell) in a
/// private folder; each file is made once per fixture and then reused.
class SpeechFixtures {
public:
    SpeechFixtures();

    QString folder() const { return m_folder.path(); }

    /// `text` spoken by a flite voice ("awb", "rms", "slt", "kal"), as 16 kHz mono 16-bit WAV.
    QString spoken(const QString& text, const QString& voice = QStringLiteral("awb"));
    /// The same speech converted by sox to `extension` ("caf", "wav", "flac"…) at `rate`, e.g. to
    /// make a track like the recorder's.
    QString converted(const QString& wavPath, const QString& extension, int rate);
    /// The given WAVs one after another, with `gapSeconds` of silence before, between and after.
    QString joinedWithSilence(const QStringList& wavPaths, double gapSeconds);
    /// A planning meeting read aloud paragraph by paragraph, the voices taking turns, with a
    /// second of silence around each paragraph, repeated until it lasts at least `minimumSeconds`.
    QString meeting(double minimumSeconds);
    /// The turns spoken one after another, each after its pause, with half a second of silence at
    /// the end; empty path when flite or sox fails.
    Conversation conversation(const std::vector<ConversationTurn>& turns);
    /// `seconds` of digital silence, 16 kHz mono 16-bit WAV.
    QString silence(double seconds);

    /// Runs `program` with `arguments`; false (and a printed reason) when it fails.
    static bool run(const QString& program, const QStringList& arguments);

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

/// The samples of a 16-bit WAV as floats in −1…1 (first channel); empty when unreadable.
std::vector<float> readWavSamples(const QString& path, int* sampleRate = nullptr);

/// Word error rate of `hypothesis` against `reference`: word edits over reference words,
/// comparing lower-case words without punctuation.
double wordErrorRate(const QString& reference, const QString& hypothesis);

} // namespace tessaro::testing
