#include "transcription/tests/doubles/ScriptedSpeechRecognizerFactory.h"

namespace tessaro::testing {

using namespace Qt::StringLiterals;

namespace {

class ScriptedRecognizer final : public SpeechRecognizer {
public:
    ScriptedRecognizer(ScriptedSpeechRecognizerFactory& factory, RecognizerScript script)
        : m_factory(factory), m_script(std::move(script))
    {
    }

    std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
    recognize(std::span<const float> samples, double offset, std::stop_token stop) override
    {
        m_factory.recordStretch({offset, samples.size()});
        return m_script(samples, offset, std::move(stop));
    }

private:
    ScriptedSpeechRecognizerFactory& m_factory;
    RecognizerScript m_script;
};

class ScriptedIdentifier final : public SpokenLanguageIdentifier {
public:
    ScriptedIdentifier(ScriptedSpeechRecognizerFactory& factory,
                       std::expected<std::vector<LanguageHypothesis>, TranscriptionError> answer)
        : m_factory(factory), m_answer(std::move(answer))
    {
    }

    std::expected<std::vector<LanguageHypothesis>, TranscriptionError> identify(std::span<const float> samples,
                                                                                std::stop_token) override
    {
        m_factory.recordIdentified(samples.size());
        return m_answer;
    }

private:
    ScriptedSpeechRecognizerFactory& m_factory;
    std::expected<std::vector<LanguageHypothesis>, TranscriptionError> m_answer;
};

// An inventory whose every call lands in the shared log.
class LoggingInventory final : public SpeechAssetInventory {
public:
    LoggingInventory(std::function<void(QString)> log, std::optional<ModelDescriptor> request)
        : m_log(std::move(log)), m_request(std::move(request))
    {
    }
    QList<SpeechLocale> reservedLocales() override { return {}; }
    int maximumReservedLocales() const override { return 6; }
    std::expected<bool, QString> reserve(const SpeechLocale& locale) override
    {
        m_log(u"reserve "_s + locale.identifier());
        return true;
    }
    bool release(const SpeechLocale&) override { return true; }
    std::optional<ModelDescriptor> installationRequest(const SpeechLocale& locale) override
    {
        m_log(u"request "_s + locale.identifier());
        return m_request;
    }

private:
    std::function<void(QString)> m_log;
    std::optional<ModelDescriptor> m_request;
};

} // namespace

std::expected<std::vector<RecognizedSpeech>, TranscriptionError>
ScriptedSpeechRecognizerFactory::wholeStretch(std::span<const float> samples, double offset, std::stop_token)
{
    return std::vector<RecognizedSpeech>{{u"speech"_s, offset, offset + double(samples.size()) / kSpeechSampleRate}};
}

std::expected<std::unique_ptr<SpeechRecognizer>, TranscriptionError>
ScriptedSpeechRecognizerFactory::create(const TranscriptionEngineChoice& choice, const QStringList& vocabulary)
{
    {
        const std::lock_guard lock(m_mutex);
        m_choices.push_back(choice);
        m_vocabularies.push_back(vocabulary);
    }
    if (createFailure)
        return std::unexpected(*createFailure);
    return std::make_unique<ScriptedRecognizer>(*this, script);
}

std::unique_ptr<SpokenLanguageIdentifier> ScriptedSpeechRecognizerFactory::languageIdentifier()
{
    if (!heard)
        return nullptr;
    return std::make_unique<ScriptedIdentifier>(*this, *heard);
}

std::vector<TranscriptionEngineChoice> ScriptedSpeechRecognizerFactory::choices() const
{
    const std::lock_guard lock(m_mutex);
    return m_choices;
}

std::vector<QStringList> ScriptedSpeechRecognizerFactory::vocabularies() const
{
    const std::lock_guard lock(m_mutex);
    return m_vocabularies;
}

std::vector<RecognizedStretch> ScriptedSpeechRecognizerFactory::stretches() const
{
    const std::lock_guard lock(m_mutex);
    return m_stretches;
}

std::vector<std::size_t> ScriptedSpeechRecognizerFactory::identifiedSamples() const
{
    const std::lock_guard lock(m_mutex);
    return m_identified;
}

void ScriptedSpeechRecognizerFactory::recordStretch(RecognizedStretch stretch)
{
    const std::lock_guard lock(m_mutex);
    m_stretches.push_back(stretch);
}

void ScriptedSpeechRecognizerFactory::recordIdentified(std::size_t samples)
{
    const std::lock_guard lock(m_mutex);
    m_identified.push_back(samples);
}

SpeechAssets ScriptedSpeechAssets::assets()
{
    auto log = [shared = m_log](QString line) {
        const std::lock_guard lock(shared->mutex);
        shared->calls << std::move(line);
    };
    return {
        [log, request = request](QSettings&) { return std::make_unique<LoggingInventory>(log, request); },
        [log, failure = installFailure](const ModelDescriptor& model,
                                        std::stop_token) -> std::expected<void, TranscriptionError> {
            log(u"install "_s + model.id);
            if (failure)
                return std::unexpected(*failure);
            return {};
        },
    };
}

QStringList ScriptedSpeechAssets::calls() const
{
    const std::lock_guard lock(m_log->mutex);
    return m_log->calls;
}

} // namespace tessaro::testing
