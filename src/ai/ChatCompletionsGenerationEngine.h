#pragma once

#include "ai/CloudAIConfiguration.h"
#include "ai/GenerationEngine.h"

#include <functional>

class QNetworkAccessManager;

namespace tessaro {

class Keychain;

/// The remote engine ("Cloud AI"): a server speaking the common chat-completions JSON protocol,
/// asked for greedy output in the request's JSON Schema. Each request reads the configuration
/// afresh and the API key from the keychain; without an enabled, valid configuration and a key
/// it answers `unavailable` and sends nothing. The key goes only into the request's
/// authorization header, never into a log line.
class ChatCompletionsGenerationEngine final : public GenerationEngine {
public:
    using ConfigurationSource = std::function<CloudAIConfiguration()>;

    ChatCompletionsGenerationEngine(QNetworkAccessManager& network, Keychain& keychain, ConfigurationSource configuration);

    QCoro::Task<GenerationResult> generate(GenerationRequest request) override;

private:
    QNetworkAccessManager& m_network;
    Keychain& m_keychain;
    const ConfigurationSource m_configuration;
};

} // namespace tessaro
