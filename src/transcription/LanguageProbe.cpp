#include "transcription/LanguageProbe.h"

#include "platform/TrackReader.h"
#include "transcription/SpeechLocales.h"
#include "transcription/internal/TranscriptionLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUuid>

#include <sndfile.h>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// Removes a window file on every way out of a probe; a failure to remove is of no consequence.
class TemporaryWindow {
public:
    explicit TemporaryWindow(QString path) : m_path(std::move(path)) {}
    ~TemporaryWindow() { QFile::remove(m_path); }
    TemporaryWindow(const TemporaryWindow&) = delete;
    TemporaryWindow& operator=(const TemporaryWindow&) = delete;
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// A probe window: its file, kept while the window is in use, and its samples.
struct OpenWindow {
    std::unique_ptr<TemporaryWindow> file;
    std::vector<float> samples;
};

std::expected<OpenWindow, TranscriptionError> openWindow(const QString& audioPath, AudioWindow window)
{
    auto windowPath = SpeechLanguageProbe::extractWindow(audioPath, window);
    if (!windowPath)
        return std::unexpected(windowPath.error());
    auto file = std::make_unique<TemporaryWindow>(*windowPath);
    auto samples = SpeechLanguageProbe::readWindow(file->path());
    if (!samples)
        return std::unexpected(samples.error());
    return OpenWindow{std::move(file), std::move(*samples)};
}

std::expected<void, TranscriptionError> prepareAssets(const SpeechAssets& assets, const SpeechLocale& locale,
                                                      std::stop_token stop)
{
    QSettings defaults;
    const std::unique_ptr<SpeechAssetInventory> inventory = assets.inventory(defaults);
    reserveAssets(locale, defaults, *inventory);
    if (const auto request = inventory->installationRequest(locale))
        return assets.install(*request, std::move(stop));
    return {};
}

} // namespace

SpeechLanguageProbe::SpeechLanguageProbe(ChooseEngine chooseEngine, std::shared_ptr<SpeechRecognizerFactory> recognizers,
                                         SpeechAssets assets)
    : m_chooseEngine(std::move(chooseEngine)), m_recognizers(std::move(recognizers)), m_assets(std::move(assets))
{
}

std::expected<ProbeTranscript, TranscriptionError>
SpeechLanguageProbe::transcribe(const QString& audioPath, const SpeechLocale& locale, AudioWindow window,
                                std::stop_token stop)
{
    const std::optional<TranscriptionEngineChoice> choice = m_chooseEngine(locale);
    if (!choice) {
        qCInfo(lcSpokenLanguageDetector, "%s no está disponible para detectar.", qUtf8Printable(locale.identifier()));
        return ProbeTranscript{};
    }
    if (auto prepared = prepareAssets(m_assets, choice->locale, stop); !prepared)
        return std::unexpected(prepared.error());
    auto opened = openWindow(audioPath, window);
    if (!opened)
        return std::unexpected(opened.error());
    const std::vector<float>& samples = opened->samples;
    auto recognizer = m_recognizers->create(*choice, {});
    if (!recognizer)
        return std::unexpected(recognizer.error());
    auto results = (*recognizer)->recognize(samples, window.start, std::move(stop));
    if (!results)
        return std::unexpected(results.error());
    QStringList texts;
    for (const RecognizedSpeech& result : *results)
        if (const QString text = result.text.trimmed(); !text.isEmpty())
            texts << text;
    // The engines give no per-word confidence, so every transcript weighs in full.
    return ProbeTranscript{texts.join(u' '), std::nullopt};
}

std::optional<std::expected<std::vector<LanguageHypothesis>, TranscriptionError>>
SpeechLanguageProbe::identify(const QString& audioPath, AudioWindow window, std::stop_token stop)
{
    const std::unique_ptr<SpokenLanguageIdentifier> identifier = m_recognizers->languageIdentifier();
    if (!identifier)
        return std::nullopt;
    auto opened = openWindow(audioPath, window);
    if (!opened)
        return std::unexpected(opened.error());
    const std::vector<float>& samples = opened->samples;
    return identifier->identify(samples, std::move(stop));
}

std::expected<QString, TranscriptionError> SpeechLanguageProbe::extractWindow(const QString& audioPath, AudioWindow window)
{
    const QString name = QFileInfo(audioPath).fileName();
    auto reader = TrackReader::open(audioPath, kSpeechSampleRate);
    if (!reader)
        return std::unexpected(TranscriptionError::audioUnreadable(reader.error()));
    if (window.start < 0)
        return std::unexpected(TranscriptionError::audioUnreadable(name));
    const auto startFrame = std::size_t(window.start * kSpeechSampleRate);
    auto skipped = reader->skip(startFrame);
    if (!skipped)
        return std::unexpected(TranscriptionError::audioUnreadable(skipped.error()));
    std::vector<float> samples(std::size_t(std::max(0.0, window.duration) * kSpeechSampleRate));
    auto read = reader->read(samples);
    if (!read)
        return std::unexpected(TranscriptionError::audioUnreadable(read.error()));
    // A start at or past the end of the track leaves nothing to read.
    if (*skipped < startFrame || *read == 0)
        return std::unexpected(TranscriptionError::audioUnreadable(name));

    const QString path = QDir(QDir::tempPath())
                             .filePath(u"language-probe-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".caf"_s);
    SF_INFO info{};
    info.samplerate = kSpeechSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_CAF | SF_FORMAT_FLOAT;
    SNDFILE* out = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!out) {
        const QString reason = QString::fromUtf8(sf_strerror(nullptr));
        QFile::remove(path);
        return std::unexpected(TranscriptionError::audioUnreadable(reason));
    }
    const sf_count_t written = sf_writef_float(out, samples.data(), sf_count_t(*read));
    const QString reason = QString::fromUtf8(sf_strerror(out));
    const bool closed = sf_close(out) == 0;
    if (written != sf_count_t(*read) || !closed) {
        QFile::remove(path);
        return std::unexpected(TranscriptionError::audioUnreadable(reason));
    }
    return path;
}

std::expected<std::vector<float>, TranscriptionError> SpeechLanguageProbe::readWindow(const QString& windowPath)
{
    auto reader = TrackReader::open(windowPath, kSpeechSampleRate);
    if (!reader)
        return std::unexpected(TranscriptionError::audioUnreadable(reader.error()));
    std::vector<float> samples;
    std::vector<float> block(static_cast<std::size_t>(kSpeechSampleRate));
    for (;;) {
        auto read = reader->read(block);
        if (!read)
            return std::unexpected(TranscriptionError::audioUnreadable(read.error()));
        samples.insert(samples.end(), block.begin(), block.begin() + std::ptrdiff_t(*read));
        if (*read < block.size())
            return samples;
    }
}

} // namespace tessaro
