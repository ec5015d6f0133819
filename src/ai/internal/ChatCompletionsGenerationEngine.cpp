#include "ai/ChatCompletionsGenerationEngine.h"

#include "ai/internal/AILogging.h"
#include "ai/internal/ChatCompletionsWire.h"
#include "platform/Keychain.h"

#include <qcoro/qcorosignal.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>

namespace tessaro {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// How often a running request looks at its stop token, and how long a silent server is waited for.
constexpr auto kStopPollInterval = 50ms;
constexpr auto kTransferTimeout = 300s;

} // namespace

ChatCompletionsGenerationEngine::ChatCompletionsGenerationEngine(QNetworkAccessManager& network, Keychain& keychain,
                                                                 ConfigurationSource configuration)
    : m_network(network)
    , m_keychain(keychain)
    , m_configuration(std::move(configuration))
{
}

QCoro::Task<GenerationResult> ChatCompletionsGenerationEngine::generate(GenerationRequest request)
{
    const CloudAIConfiguration configuration = m_configuration();
    if (const QString reason = configuration.unavailableReason(); !reason.isEmpty())
        co_return std::unexpected(GenerationFailure::unavailable(reason));
    const auto key = co_await m_keychain.read(QString::fromLatin1(CloudAIConfiguration::apiKeyName));
    if (!key || key->isEmpty()) {
        if (!key && key.error().code != KeychainError::Code::notFound)
            co_return std::unexpected(GenerationFailure::unavailable(key.error().errorDescription()));
        co_return std::unexpected(GenerationFailure::unavailable(u"Cloud AI has no API key."_s));
    }
    if (request.stopToken.stop_requested())
        co_return std::unexpected(GenerationFailure::cancelled());

    QNetworkRequest post(chatCompletionsURL(configuration.baseURL));
    post.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    post.setRawHeader("Authorization", "Bearer " + key->toUtf8());
    post.setTransferTimeout(int(std::chrono::duration_cast<std::chrono::milliseconds>(kTransferTimeout).count()));
    // Never follow a redirect: the key would travel with it.
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    std::unique_ptr<QNetworkReply> reply(m_network.post(post, chatCompletionsBody(request, configuration.model)));
    QTimer stopWatch;
    stopWatch.setInterval(kStopPollInterval);
    QObject::connect(&stopWatch, &QTimer::timeout, reply.get(), [answer = reply.get(), stop = request.stopToken] {
        if (stop.stop_requested())
            answer->abort();
    });
    stopWatch.start();
    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    stopWatch.stop();

    if (request.stopToken.stop_requested())
        co_return std::unexpected(GenerationFailure::cancelled());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (status == 0) {
        qCWarning(lcAI, "IA en la nube: sin respuesta de %s: %s", qUtf8Printable(configuration.baseURL.host()),
                  qUtf8Printable(reply->errorString()));
        co_return std::unexpected(
            GenerationFailure::unavailable(u"The Cloud AI server could not be reached: %1"_s.arg(reply->errorString())));
    }
    const GenerationResult answer = readChatCompletionsAnswer(status, body);
    if (!answer)
        qCWarning(lcAI, "IA en la nube: %s respondió %d", qUtf8Printable(configuration.baseURL.host()), status);
    co_return answer;
}

} // namespace tessaro
