#include "transcription/testing/SpeechFixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

namespace {

QString nameFor(const QString& prefix, const QStringList& parts, const QString& extension)
{
    const QByteArray key = parts.join(u'\x1f').toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    return prefix + u'-' + hash + u'.' + extension;
}

QStringList words(const QString& text)
{
    static const QRegularExpression nonWord(u"[^\\p{L}\\p{N}']+"_s);
    return text.toLower().split(nonWord, Qt::SkipEmptyParts);
}

} // namespace

SpeechFixtures::SpeechFixtures()
{
    m_folder.setAutoRemove(true);
}

bool SpeechFixtures::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString SpeechFixtures::spoken(const QString& text, const QString& voice)
{
    const QString target = path(nameFor(u"speech"_s, {text, voice}, u"wav"_s));
    if (QFileInfo::exists(target))
        return target;
    const QString raw = target + u".flite.wav"_s;
    if (!run(u"flite"_s, {u"-voice"_s, voice, u"-t"_s, text, u"-o"_s, raw}))
        return {};
    if (!run(u"sox"_s, {raw, u"-r"_s, u"16000"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, target}))
        return {};
    QFile::remove(raw);
    return target;
}

QString SpeechFixtures::converted(const QString& wavPath, const QString& extension, int rate)
{
    const QString target = path(nameFor(u"converted"_s, {wavPath, QString::number(rate)}, extension));
    if (QFileInfo::exists(target))
        return target;
    if (!run(u"sox"_s, {wavPath, u"-r"_s, QString::number(rate), u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, target}))
        return {};
    return target;
}

QString SpeechFixtures::silence(double seconds)
{
    const QString duration = QString::number(seconds, 'f', 3);
    const QString target = path(nameFor(u"silence"_s, {duration}, u"wav"_s));
    if (QFileInfo::exists(target))
        return target;
    if (!run(u"sox"_s, {u"-n"_s, u"-r"_s, u"16000"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, target, u"trim"_s,
                        u"0"_s, duration}))
        return {};
    return target;
}

QString SpeechFixtures::joinedWithSilence(const QStringList& wavPaths, double gapSeconds)
{
    const QString target = path(nameFor(u"joined"_s, wavPaths + QStringList{QString::number(gapSeconds)}, u"wav"_s));
    if (QFileInfo::exists(target))
        return target;
    const QString gap = silence(gapSeconds);
    if (gap.isEmpty())
        return {};
    QStringList inputs{gap};
    for (const QString& wav : wavPaths)
        inputs << wav << gap;
    if (!run(u"sox"_s, inputs << target))
        return {};
    return target;
}

QString SpeechFixtures::meeting(double minimumSeconds)
{
    static const QStringList paragraphs{
        u"Good morning everyone. Thank you for joining the weekly planning meeting. Today we will review the budget, "
        u"the schedule for the new release, and the results of the customer survey."_s,
        u"The budget for the second quarter is slightly above our forecast. Most of the difference comes from travel "
        u"and from the new servers that we ordered in March."_s,
        u"The release is planned for the end of next month. The team has finished the main features, and the "
        u"remaining work is testing, documentation and a few small fixes."_s,
        u"The customer survey shows that people like the new design, but they would like faster search and better "
        u"support for working offline. We will discuss these points next week."_s,
        u"Before we finish, please send me your notes from the workshop, and remember that the office will be "
        u"closed on Friday afternoon for the fire drill."_s,
        u"Finally, I would like to thank the support team for their hard work during the outage last weekend. "
        u"Let us meet again on Tuesday at ten o'clock. Thank you all."_s,
    };
    static const QStringList voices{u"awb"_s, u"rms"_s, u"slt"_s};
    QStringList files;
    QString track;
    for (int round = 0;; ++round) {
        for (const QString& paragraph : paragraphs) {
            const QString spokenParagraph = spoken(paragraph, voices[round % voices.size()]);
            if (spokenParagraph.isEmpty())
                return {};
            files << spokenParagraph;
        }
        track = joinedWithSilence(files, 1.0);
        if (track.isEmpty())
            return {};
        SF_INFO info{};
        if (SNDFILE* file = sf_open(QFile::encodeName(track).constData(), SFM_READ, &info))
            sf_close(file);
        if (info.samplerate > 0 && double(info.frames) / info.samplerate >= minimumSeconds)
            return track;
    }
}

Conversation SpeechFixtures::conversation(const std::vector<ConversationTurn>& turns)
{
    // A voice's speech starts and ends where a 10 ms frame first and last rises above a fortieth
    // of the file's loudest frame (about −32 dB), which leaves out flite's own quiet margins.
    struct Extent {
        double start = 0;
        double end = 0;
        double length = 0;
    };
    auto speechExtent = [](const QString& wav) -> std::optional<Extent> {
        int rate = 0;
        const std::vector<float> samples = readWavSamples(wav, &rate);
        if (rate <= 0)
            return std::nullopt;
        const std::size_t frame = std::size_t(rate / 100);
        std::vector<double> levels;
        for (std::size_t at = 0; at + frame <= samples.size(); at += frame) {
            double squares = 0;
            for (std::size_t i = at; i < at + frame; ++i)
                squares += double(samples[i]) * samples[i];
            levels.push_back(std::sqrt(squares / double(frame)));
        }
        const double loudest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
        const auto loud = [&](double level) { return loudest > 0 && level >= loudest / 40; };
        const auto first = std::find_if(levels.begin(), levels.end(), loud);
        const auto last = std::find_if(levels.rbegin(), levels.rend(), loud);
        if (first == levels.end())
            return std::nullopt;
        return Extent{double(first - levels.begin()) * 0.01, double(levels.rend() - last) * 0.01,
                      double(samples.size()) / rate};
    };

    Conversation conversation;
    QStringList parts;
    double at = 0;
    for (const ConversationTurn& turn : turns) {
        const QString pause = silence(turn.pauseBefore);
        const QString speech = spoken(turn.text, turn.voice);
        const auto extent = speech.isEmpty() ? std::nullopt : speechExtent(speech);
        if (pause.isEmpty() || !extent)
            return {};
        at += double(readWavSamples(pause).size()) / 16000.0;
        conversation.turns.push_back({at + extent->start, at + extent->end, turn.voice});
        at += extent->length;
        parts << pause << speech;
    }
    const QString tail = silence(0.5);
    if (tail.isEmpty())
        return {};
    parts << tail;
    const QString target = path(nameFor(u"conversation"_s, parts, u"wav"_s));
    if (!QFileInfo::exists(target) && !run(u"sox"_s, QStringList(parts) << target))
        return {};
    conversation.path = target;
    conversation.duration = at + 0.5;
    return conversation;
}

std::vector<float> readWavSamples(const QString& path, int* sampleRate)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> interleaved(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    std::vector<float> mono(std::size_t(std::max<sf_count_t>(read, 0)));
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = interleaved[i * std::size_t(info.channels)];
    if (sampleRate)
        *sampleRate = info.samplerate;
    return mono;
}

double wordErrorRate(const QString& reference, const QString& hypothesis)
{
    const QStringList ref = words(reference);
    const QStringList hyp = words(hypothesis);
    if (ref.isEmpty())
        return hyp.isEmpty() ? 0.0 : 1.0;
    // Levenshtein distance over words, one row at a time.
    std::vector<qsizetype> previous(std::size_t(hyp.size()) + 1), current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = qsizetype(j);
    for (qsizetype i = 1; i <= ref.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= hyp.size(); ++j) {
            const qsizetype substitution = previous[std::size_t(j - 1)] + (ref[i - 1] == hyp[j - 1] ? 0 : 1);
            current[std::size_t(j)] = std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return double(previous.back()) / double(ref.size());
}

} // namespace tessaro::testing
