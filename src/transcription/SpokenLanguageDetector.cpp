#include "transcription/SpokenLanguageDetector.h"

#include "transcription/SpeechLocale.h"
#include "transcription/internal/TranscriptionLogging.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <ranges>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

struct ChosenTrack {
    QString path;
    SpeechActivity activity;
};

double voicedTotal(const SpeechActivity& activity)
{
    double total = 0;
    for (const TimeRange& range : activity.voiced)
        total += range.length();
    return total;
}

// The track with the most voice (the earlier one on ties); none when no track has voice.
std::optional<ChosenTrack> chooseTrack(const QStringList& trackPaths, std::stop_token stop, bool* stopped)
{
    std::optional<ChosenTrack> chosen;
    double chosenTotal = 0;
    for (const QString& path : trackPaths) {
        if (stop.stop_requested()) {
            *stopped = true;
            return std::nullopt;
        }
        auto activity = SpeechActivity::measure(path, stop);
        if (!activity) {
            if (stop.stop_requested()) {
                *stopped = true;
                return std::nullopt;
            }
            qCWarning(lcTranscription, "No se pudo analizar la voz de %s: %s",
                      qUtf8Printable(QFileInfo(path).fileName()), qUtf8Printable(activity.error()));
            continue;
        }
        const double total = voicedTotal(*activity);
        if (total > chosenTotal) {
            chosen = ChosenTrack{path, std::move(*activity)};
            chosenTotal = total;
        }
    }
    return chosen;
}

LanguageDetection fallback(const QString& identifier, QMap<QString, double> shares = {})
{
    return {identifier, true, std::move(shares)};
}

} // namespace

SpokenLanguageDetector::SpokenLanguageDetector(std::shared_ptr<LanguageProbe> probe, Agreement agreement)
    : m_probe(std::move(probe)), m_agreement(std::move(agreement))
{
}

std::optional<LanguageDetection> SpokenLanguageDetector::detect(const QStringList& trackPaths,
                                                                const QList<Candidate>& candidates,
                                                                const QString& fallbackIdentifier, std::stop_token stop)
{
    if (candidates.isEmpty())
        return fallback(fallbackIdentifier);
    bool stopped = false;
    const std::optional<ChosenTrack> track = chooseTrack(trackPaths, stop, &stopped);
    if (stopped)
        return std::nullopt;
    if (!track) {
        qCInfo(lcTranscription, "Sin voz detectada: se usa %s.", qUtf8Printable(fallbackIdentifier));
        return fallback(fallbackIdentifier);
    }
    const std::vector<AudioWindow> windows =
        chooseWindows(track->activity.voiced, track->activity.duration, windowLength, multiWindowMinimum);

    // whisper hears the language directly: one judgement per window, whatever the candidates.
    std::vector<std::vector<LanguageHypothesis>> heard;
    bool byEar = false;
    for (std::size_t w = 0; w < windows.size(); ++w) {
        if (stop.stop_requested())
            return std::nullopt;
        auto judged = m_probe->identify(track->path, windows[w], stop);
        if (!judged)
            break;
        byEar = true;
        if (stop.stop_requested())
            return std::nullopt;
        if (!*judged) {
            qCWarning(lcTranscription, "Tramo %ld con el oído de whisper: %s", long(w),
                      qUtf8Printable(judged->error().errorDescription()));
            heard.emplace_back();
            continue;
        }
        heard.push_back(std::move(**judged));
    }

    Scores scores;
    if (byEar) {
        scores = audioScore(heard, candidates);
    } else {
        std::vector<Observation> observations;
        QList<Candidate> active = candidates;
        for (std::size_t w = 0; w < windows.size(); ++w) {
            if (w == 1)
                active = narrowCandidates(candidates, score(observations, m_agreement), fallbackIdentifier);
            for (const Candidate& candidate : active) {
                if (stop.stop_requested())
                    return std::nullopt;
                auto transcript = m_probe->transcribe(track->path, SpeechLocale::fromIdentifier(candidate.identifier),
                                                      windows[w], stop);
                if (stop.stop_requested())
                    return std::nullopt;
                if (!transcript) {
                    qCWarning(lcTranscription, "Tramo %ld con %s: %s", long(w), qUtf8Printable(candidate.identifier),
                              qUtf8Printable(transcript.error().errorDescription()));
                    observations.push_back({int(w), candidate.code, {}});
                    continue;
                }
                observations.push_back({int(w), candidate.code, std::move(*transcript)});
            }
        }
        scores = score(observations, m_agreement);
    }
    if (stop.stop_requested())
        return std::nullopt;
    LanguageDetection result =
        decide(scores, candidates, fallbackIdentifier, byEar ? audioThresholds : transcriptThresholds);
    qCInfo(lcTranscription, "Idioma %s: %s (%ld tramos; %s).", result.isFallback ? "por defecto" : "detectado",
           qUtf8Printable(result.identifier), long(windows.size()), qUtf8Printable(sharesSummary(result.shares)));
    return result;
}

std::vector<AudioWindow> SpokenLanguageDetector::chooseWindows(std::span<const TimeRange> voicedRanges, double duration,
                                                               double windowLength, double multiWindowMinimum)
{
    std::vector<TimeRange> voiced(voicedRanges.begin(), voicedRanges.end());
    std::ranges::stable_sort(voiced, {}, &TimeRange::start);
    if (voiced.empty() || !(duration > 0))
        return {};
    std::vector<double> starts{voiced.front().start};
    if (duration > multiWindowMinimum) {
        const double mid = duration * 0.5 - windowLength * 0.5;
        const auto middle = std::ranges::find_if(voiced, [mid](const TimeRange& range) { return range.end > mid; });
        if (middle != voiced.end())
            starts.push_back(std::max(middle->start, mid));
        starts.push_back(voiced.back().end - windowLength);
    }
    const double latest = std::max(duration - windowLength, 0.0);
    std::vector<AudioWindow> windows;
    for (const double s : starts) {
        const double start = std::min(std::max(s, 0.0), latest);
        const double length = std::min(duration - start, windowLength);
        if (!(length > 0))
            continue;
        if (!windows.empty() && start < windows.back().start + windows.back().duration / 2)
            continue;
        windows.push_back({start, length});
    }
    return windows;
}

double SpokenLanguageDetector::agreement(std::span<const LanguageHypothesis> hypotheses, const QString& language)
{
    double sum = 0;
    for (const QString& recognizerLanguage : LanguageCatalog::nlLanguages(language)) {
        const auto found = std::ranges::find_if(hypotheses, [&](const LanguageHypothesis& hypothesis) {
            return hypothesis.language.compare(recognizerLanguage, Qt::CaseInsensitive) == 0;
        });
        if (found != hypotheses.end())
            sum += found->probability;
    }
    return sum;
}

double SpokenLanguageDetector::textAgreement(const QString& text, const QString& language)
{
    const TextLanguageIdentifier identifier;
    return agreement(identifier.languageHypotheses(text, recognizerHypotheses), language);
}

qint64 SpokenLanguageDetector::wordCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qint64 words = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        // A word is a stretch between boundaries that holds a letter or a digit.
        const QStringView stretch = QStringView(text).sliced(start, end - start);
        if (std::ranges::any_of(stretch, [](QChar c) { return c.isLetterOrNumber(); }))
            ++words;
        start = end;
    }
    return words;
}

SpokenLanguageDetector::Scores SpokenLanguageDetector::score(std::span<const Observation> observations,
                                                             const Agreement& agreementOf)
{
    Scores scores;
    for (const Observation& observation : observations) {
        const qint64 words = wordCount(observation.transcript.text);
        if (words == 0)
            continue;
        const double factor = observation.transcript.confidence ? std::clamp(*observation.transcript.confidence, 0.0, 1.0) : 1.0;
        scores.score[observation.language] += agreementOf(observation.transcript.text, observation.language) * double(words) * factor;
        scores.words[observation.language] += words;
    }
    return scores;
}

SpokenLanguageDetector::Scores SpokenLanguageDetector::audioScore(std::span<const std::vector<LanguageHypothesis>> windows,
                                                                  const QList<Candidate>& candidates)
{
    Scores scores;
    for (const std::vector<LanguageHypothesis>& hypotheses : windows) {
        if (hypotheses.empty())
            continue;
        QStringList counted;
        for (const Candidate& candidate : candidates) {
            if (counted.contains(candidate.code))
                continue;
            counted << candidate.code;
            scores.score[candidate.code] += agreement(hypotheses, candidate.code);
            scores.words[candidate.code] += 1;
        }
    }
    return scores;
}

QList<SpokenLanguageDetector::Candidate> SpokenLanguageDetector::narrowCandidates(const QList<Candidate>& candidates,
                                                                                  const Scores& scores,
                                                                                  const QString& fallbackIdentifier)
{
    if (candidates.size() < narrowingThreshold)
        return candidates;
    struct Scored {
        QString language;
        double score;
        qsizetype position;
    };
    std::vector<Scored> scored;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const double value = scores.score.value(candidates[i].code, 0.0);
        if (value > 0)
            scored.push_back({candidates[i].code, value, i});
    }
    if (scored.empty())
        return candidates;
    std::ranges::sort(scored, [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.position < b.position;
    });
    QStringList kept;
    for (const Scored& s : scored | std::views::take(keptLanguages))
        kept << s.language;
    if (const auto code = SpeechLocale::fromIdentifier(fallbackIdentifier).languageCode())
        kept << code->toLower();
    QList<Candidate> narrowed;
    for (const Candidate& candidate : candidates)
        if (kept.contains(candidate.code))
            narrowed << candidate;
    return narrowed;
}

std::optional<QString> SpokenLanguageDetector::strongestLanguage(const QMap<QString, double>& shares)
{
    std::optional<QString> strongest;
    // QMap iterates in code order, so keeping the first of equal shares picks the smaller code.
    for (auto it = shares.begin(); it != shares.end(); ++it)
        if (!strongest || it.value() > shares.value(*strongest))
            strongest = it.key();
    return strongest;
}

LanguageDetection SpokenLanguageDetector::decide(const Scores& scores, const QList<Candidate>& candidates,
                                                 const QString& fallbackIdentifier, const Thresholds& thresholds)
{
    double total = 0;
    for (const double value : scores.score)
        total += value;
    QMap<QString, double> shares;
    if (total > 0)
        for (auto it = scores.score.begin(); it != scores.score.end(); ++it)
            shares.insert(it.key(), it.value() / total);
    const std::optional<QString> strongest = strongestLanguage(shares);
    if (!strongest)
        return fallback(fallbackIdentifier, shares);
    const auto candidate = std::ranges::find(candidates, *strongest, &Candidate::code);
    if (candidate == candidates.end())
        return fallback(fallbackIdentifier, shares);
    const qint64 words = scores.words.value(*strongest, 0);
    const double score = scores.score.value(*strongest, 0.0);
    const bool detected = words >= thresholds.minimumWords && shares.value(*strongest) >= thresholds.minimumShare
        && words > 0 && score / double(words) >= thresholds.minimumAgreement;
    if (!detected)
        return fallback(fallbackIdentifier, shares);
    return {candidate->identifier, false, shares};
}

QString SpokenLanguageDetector::sharesSummary(const QMap<QString, double>& shares)
{
    QStringList parts;
    for (auto it = shares.begin(); it != shares.end(); ++it)
        parts << it.key() + u'=' + QString::number(it.value(), 'f', 2);
    return parts.join(u' ');
}

} // namespace tessaro
