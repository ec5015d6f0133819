#pragma once

#include "store/RawValue.h"
#include "store/TranscriptSegment.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace tessaro {

/// Why a transcript segment is judged to be text nobody said.
enum class NoiseReason {
    repetitionLoop,  ///< a word or short phrase looping inside the segment
    repeatedSegment, ///< the segment repeats its neighbours
    numberSequence,  ///< the segment is mostly numbers
    fillerPhrase,    ///< a stock closing line of online videos or a subtitle credit
};
template <>
struct EnumNames<NoiseReason> {
    static constexpr auto names = storedNames("repetitionLoop", "repeatedSegment", "numberSequence", "fillerPhrase");
};

/// The judgement of one segment: speech, or noise with its reason.
class NoiseVerdict {
public:
    static NoiseVerdict speech() { return NoiseVerdict(); }
    static NoiseVerdict noise(NoiseReason reason) { return NoiseVerdict(reason); }

    bool isSpeech() const { return !m_reason; }
    /// The reason of a noise verdict; none for speech.
    std::optional<NoiseReason> reason() const { return m_reason; }

    friend bool operator==(const NoiseVerdict&, const NoiseVerdict&) = default;

private:
    NoiseVerdict() = default;
    explicit NoiseVerdict(NoiseReason reason)
        : m_reason(reason)
    {
    }
    std::optional<NoiseReason> m_reason;
};

/// One verdict per segment, in order. What the recogniser invents on silence, music or noise
/// (loops, stock video phrases, subtitle credits, strings of numbers, the same line again and
/// again) is noise; a segment holding a protected term (a personal vocabulary term) is always
/// speech. Reads only the segments' text.
std::vector<NoiseVerdict> noiseVerdicts(const std::vector<TranscriptSegmentDTO>& segments,
                                        const QStringList& protectedTerms);

/// The segments judged to be speech, unchanged and in their order.
std::vector<TranscriptSegmentDTO> filterNoise(const std::vector<TranscriptSegmentDTO>& segments,
                                              const QStringList& protectedTerms);

/// True when a run of 1 to 4 tokens repeats four times in a row, or when the occurrences of one
/// such run cover more than 60 % of the tokens.
bool isRepetitionLoop(const QStringList& tokens);

/// True for 6 or more tokens of which at least 70 % are made only of numbers.
bool isNumberSequence(const QStringList& tokens);

/// True when the tokens read as a subtitle credit ("subtitulos realizados por la comunidad de amara").
bool isSubtitleCredit(const QStringList& tokens);

/// Levenshtein distance over Unicode scalars divided by the longer length, in [0, 1]; 1 as soon
/// as the texts differ by more than a fifth of the longer one.
double normalizedEditDistance(const QString& a, const QString& b);

} // namespace tessaro
