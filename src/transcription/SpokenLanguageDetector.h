#pragma once

#include "transcription/LanguageCatalog.h"
#include "transcription/LanguageProbe.h"
#include "transcription/SpeechActivity.h"
#include "transcription/TextLanguageIdentifier.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace tessaro {

/// The language a recording was found to be in.
struct LanguageDetection {
    QString identifier;           ///< a candidate's identifier, or the fallback identifier
    bool isFallback = true;       ///< the evidence was too thin and the fallback is returned
    QMap<QString, double> shares; ///< language code → share of the total score (sums to 1; empty when nothing scored)
    friend bool operator==(const LanguageDetection&, const LanguageDetection&) = default;
};

/// Finds the spoken language of a meeting before its tracks are transcribed.
class SpokenLanguageDetecting {
public:
    virtual ~SpokenLanguageDetecting() = default;

    /// The language of the tracks at `trackPaths` (existing files, in track order) among
    /// `candidates`, or `fallbackIdentifier` when the evidence is too thin. Blocking: run it off
    /// the GUI thread. None when `stop` was requested before it finished.
    virtual std::optional<LanguageDetection> detect(const QStringList& trackPaths,
                                                    const QList<LanguageCatalog::DetectionCandidate>& candidates,
                                                    const QString& fallbackIdentifier, std::stop_token stop) = 0;
};

/// Detection from probe windows: the track with the most voice gets up to three 20-second
/// windows. Where whisper is installed its ear judges each window once; otherwise each window is
/// transcribed in the candidate languages and each transcript weighed by how well its text reads
/// as that language. Holds no state; one detector serves any number of calls.
class SpokenLanguageDetector final : public SpokenLanguageDetecting {
public:
    using Candidate = LanguageCatalog::DetectionCandidate;
    /// How well `text` reads as the language with this code, 0…1.
    using Agreement = std::function<double(const QString& text, const QString& language)>;

    static constexpr double windowLength = 20;
    static constexpr double multiWindowMinimum = 120;
    static constexpr int keptLanguages = 2;
    static constexpr int narrowingThreshold = 3;
    static constexpr int recognizerHypotheses = 10;

    /// What the strongest language must reach to be detected.
    struct Thresholds {
        double minimumShare = 0;     ///< its share of the total score
        qint64 minimumWords = 0;     ///< its units of evidence (words, or windows when judged by ear)
        double minimumAgreement = 0; ///< its score per unit of evidence
    };
    /// Transcripts weighed by the text's language: at least 3 words, 60 % of the score, and a
    /// text recognizer at least half sure on average.
    static constexpr Thresholds transcriptThresholds{0.6, 3, 0.5};
    /// whisper's ear, one unit per window: one window suffices (whisper hears 20 s of voice, not a
    /// few words), 60 % of the candidates' probability, and whisper itself at least half sure on
    /// average over the windows.
    static constexpr Thresholds audioThresholds{0.6, 1, 0.5};

    /// One window transcribed in one candidate language.
    struct Observation {
        int window = 0;
        QString language;
        ProbeTranscript transcript;
        friend bool operator==(const Observation&, const Observation&) = default;
    };

    /// Per language code: the summed score and its units of evidence.
    struct Scores {
        QMap<QString, double> score;
        QMap<QString, qint64> words;
    };

    /// `agreement` defaults to CLD2's judgement of the text.
    explicit SpokenLanguageDetector(std::shared_ptr<LanguageProbe> probe, Agreement agreement = textAgreement);

    std::optional<LanguageDetection> detect(const QStringList& trackPaths, const QList<Candidate>& candidates,
                                            const QString& fallbackIdentifier, std::stop_token stop) override;

    /// The probe windows of a track: at its first voice; for tracks longer than
    /// `multiWindowMinimum` also around its middle and ending with its last voice.
    static std::vector<AudioWindow> chooseWindows(std::span<const TimeRange> voiced, double duration,
                                                  double windowLength, double multiWindowMinimum);
    /// The sum of CLD2's probabilities (of 10 hypotheses) for the recogniser languages of `language`.
    static double textAgreement(const QString& text, const QString& language);
    /// The summed probability of the recogniser languages of `language` among `hypotheses`.
    static double agreement(std::span<const LanguageHypothesis> hypotheses, const QString& language);
    /// The number of words of a text.
    static qint64 wordCount(const QString& text);
    /// Transcript evidence: agreement × words × confidence (clamped to 0…1; 1 when absent).
    static Scores score(std::span<const Observation> observations, const Agreement& agreement);
    /// Evidence by ear: per window, each candidate language's probability, one unit per window.
    static Scores audioScore(std::span<const std::vector<LanguageHypothesis>> windows, const QList<Candidate>& candidates);
    /// The candidates of the two best-scoring languages and of the fallback's language, in list
    /// order; all of them when fewer than three or when nothing scored.
    static QList<Candidate> narrowCandidates(const QList<Candidate>& candidates, const Scores& scores,
                                             const QString& fallbackIdentifier);
    /// The strongest language's first candidate when it passes `thresholds`, else the fallback.
    static LanguageDetection decide(const Scores& scores, const QList<Candidate>& candidates,
                                    const QString& fallbackIdentifier, const Thresholds& thresholds);
    /// The code with the highest share; the first code on ties.
    static std::optional<QString> strongestLanguage(const QMap<QString, double>& shares);
    /// "en=0.10 es=0.90": the shares in code order.
    static QString sharesSummary(const QMap<QString, double>& shares);

private:
    const std::shared_ptr<LanguageProbe> m_probe;
    const Agreement m_agreement;
};

} // namespace tessaro
