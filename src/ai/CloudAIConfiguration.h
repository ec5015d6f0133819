#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>

namespace tessaro {

/// Where "Cloud AI" (a chat-completions server the user or the organisation configures) is and
/// whether it may be used. The API key is not here: it lives in the keychain under `apiKeyName`.
struct CloudAIConfiguration {
    /// The keychain entry of the API key.
    static constexpr const char* apiKeyName = "cloudAI.apiKey";

    /// The server's base address; requests go to `<baseURL>/chat/completions`.
    QUrl baseURL;
    /// The model name the server is asked for; empty leaves the choice to the server.
    QString model;
    /// The user's switch ("ai.usePrivateCloudCompute").
    bool enabled = false;

    /// Read from the settings: "cloudAI.baseURL", "cloudAI.model" and "ai.usePrivateCloudCompute"
    /// (off when absent or not a boolean).
    static CloudAIConfiguration fromSettings(const QSettings& settings);

    /// Why requests may not go to the server, or empty when they may. A server outside this
    /// machine must be reached over HTTPS, since the key travels with every request.
    QString unavailableReason() const;
};

} // namespace tessaro
