#include "processing/MeetingAIServices.h"

#include "ai/ChatCompletionsGenerationEngine.h"
#include "ai/CloudAIConfiguration.h"
#include "processing/internal/ChosenModelEngine.h"

#include <QSettings>

namespace tessaro {

namespace {

AIFailureCause failureCause(LanguageModelUnavailability reason)
{
    switch (reason) {
    case LanguageModelUnavailability::deviceNotEligible:
        return AIFailureCause::deviceNotEligible;
    case LanguageModelUnavailability::appleIntelligenceNotEnabled:
        return AIFailureCause::appleIntelligenceNotEnabled;
    case LanguageModelUnavailability::modelNotReady:
        return AIFailureCause::modelNotReady;
    }
    return AIFailureCause::appleIntelligenceNotEnabled;
}

} // namespace

MeetingAIServices::MeetingAIServices(Environment environment)
    : m_environment(std::move(environment))
{
    Q_ASSERT(m_environment.availability && m_environment.prompts);
    if (!m_environment.cloudPermission)
        m_environment.cloudPermission = std::make_shared<PrivateCloudComputePreference>();
    const LanguageModelAvailability* availability = m_environment.availability;

    m_deviceEngine = std::make_unique<ChosenModelEngine>([availability]() -> std::optional<QString> {
        QSettings defaults;
        if (const auto usable = availability->usableModel(defaults))
            return usable->second;
        return std::nullopt;
    }, m_environment.llama);
    if (m_environment.network && m_environment.keychain) {
        m_cloudEngine = std::make_unique<ChatCompletionsGenerationEngine>(
            *m_environment.network, *m_environment.keychain,
            [] { return CloudAIConfiguration::fromSettings(QSettings()); });
    }
    GenerationEngine& cloudEngine = m_cloudEngine ? *m_cloudEngine : static_cast<GenerationEngine&>(*m_deviceEngine);
    m_deviceGenerator = std::make_unique<FoundationModelsGenerator>(FoundationModelsGenerator::Backend::onDevice,
                                                                    *m_deviceEngine, cloudEngine, m_environment.deviceTextBound);
    if (m_cloudEngine) {
        m_cloudGenerator = std::make_unique<FoundationModelsGenerator>(
            FoundationModelsGenerator::Backend::privateCloudCompute, *m_deviceEngine, cloudEngine);
    }

    FoundationModelsAIService::Configuration configuration;
    configuration.prompts = m_environment.prompts;
    configuration.generator = m_deviceGenerator.get();
    configuration.cloudGenerator = m_cloudGenerator.get();
    configuration.cloudPermission = [permission = m_environment.cloudPermission] { return permission->isAllowed(); };
    configuration.availabilityError = [availability](bool cloud) -> std::optional<AIProcessingError> {
        QSettings defaults;
        if (cloud) {
            const QString reason = CloudAIConfiguration::fromSettings(defaults).unavailableReason();
            if (reason.isEmpty())
                return std::nullopt;
            return AIProcessingError::cloudUnavailable(reason);
        }
        if (const auto reason = availability->unavailability(defaults))
            return AIProcessingError::intelligenceUnavailable(unavailableMessage(*reason), failureCause(*reason));
        return std::nullopt;
    };
    configuration.gate = &m_gate;
    configuration.retryPolicy = m_applicationState.retryPolicy();
    m_service = std::make_unique<FoundationModelsAIService>(std::move(configuration));
}

MeetingAIServices::~MeetingAIServices() = default;

GenerationEngine& MeetingAIServices::deviceEngine()
{
    return *m_deviceEngine;
}

} // namespace tessaro
