#include "ai/ChatCompletionsGenerationEngine.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/tests/doubles/InMemoryKeychain.h"

#include <qcoro/qcorotask.h>

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QString kApiKey = u"sk-test-5f2c9e0b7a1d"_s;

// A chat-completions server on 127.0.0.1 that answers every request with the status and body it
// is given, and keeps what it was sent.
class ChatCompletionsServer {
public:
    ChatCompletionsServer()
    {
        m_server.route(u"/v1/chat/completions"_s, QHttpServerRequest::Method::Post, [this](const QHttpServerRequest& request) {
            ++m_requests;
            m_authorization = request.value("Authorization");
            m_body = QJsonDocument::fromJson(request.body()).object();
            QHttpServerResponse response("application/json", m_answer, m_status);
            if (m_status == QHttpServerResponse::StatusCode::Found)
                response.addHeader("Location", u"http://127.0.0.1:%1/v2/chat/completions"_s.arg(m_port).toUtf8());
            return response;
        });
        m_port = m_server.port();
    }

    bool isListening() const { return m_server.isListening(); }
    QUrl baseURL() const { return QUrl(u"http://127.0.0.1:%1/v1"_s.arg(m_port)); }

    void answer(QHttpServerResponse::StatusCode status, QByteArray body)
    {
        m_status = status;
        m_answer = std::move(body);
    }

    int requestCount() const { return m_requests; }
    QByteArray authorization() const { return m_authorization; }
    QJsonObject body() const { return m_body; }

private:
    testing::LoopbackServer m_server;
    quint16 m_port = 0;
    QHttpServerResponse::StatusCode m_status = QHttpServerResponse::StatusCode::Ok;
    QByteArray m_answer;
    int m_requests = 0;
    QByteArray m_authorization;
    QJsonObject m_body;
};

QByteArray completion(const QJsonObject& message, const QString& finishReason = u"stop"_s)
{
    const QJsonObject choice{{u"index"_s, 0}, {u"message"_s, message}, {u"finish_reason"_s, finishReason}};
    return QJsonDocument(QJsonObject{{u"object"_s, u"chat.completion"_s}, {u"choices"_s, QJsonArray{choice}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray assistantSays(const QString& content)
{
    return completion({{u"role"_s, u"assistant"_s}, {u"content"_s, content}});
}

QStringList& logLines()
{
    static QStringList lines;
    return lines;
}

void keepLogLine(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logLines().append(message);
}

class ChatCompletionsGenerationEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.isListening());
        m_configuration = {m_server.baseURL(), u"tessaro-test-model"_s, true};
        ASSERT_TRUE(QCoro::waitFor(m_keychain.write(QString::fromLatin1(CloudAIConfiguration::apiKeyName), kApiKey)));
        // Every line of every level is looked at for the key.
        QLoggingCategory::setFilterRules(u"com.orvanta.tessaro.*=true"_s);
        logLines().clear();
        m_previousHandler = qInstallMessageHandler(keepLogLine);
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        QLoggingCategory::setFilterRules({});
        for (const QString& line : logLines())
            EXPECT_FALSE(line.contains(kApiKey)) << "the API key reached the log: " << line.toStdString();
    }

    GenerationResult generate(GenerationRequest request)
    {
        ChatCompletionsGenerationEngine engine(m_network, m_keychain, [this] { return m_configuration; });
        return QCoro::waitFor(engine.generate(std::move(request)));
    }

    static GenerationRequest decisionRequest()
    {
        GenerationRequest request;
        request.instructions = u"You write meeting decisions."_s;
        request.prompt = u"We agreed to ship on Friday."_s;
        request.jsonSchema = QJsonObject{
            {u"type"_s, u"object"_s},
            {u"properties"_s, QJsonObject{{u"decided"_s, QJsonObject{{u"type"_s, u"boolean"_s}}}}},
            {u"required"_s, QJsonArray{u"decided"_s}},
            {u"additionalProperties"_s, false},
        };
        request.schemaName = u"GenDecision"_s;
        request.maximumResponseTokens = 6000;
        return request;
    }

    ChatCompletionsServer m_server;
    QNetworkAccessManager m_network;
    InMemoryKeychain m_keychain;
    CloudAIConfiguration m_configuration;

private:
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(ChatCompletionsGenerationEngineTest, ChatCompletionsGenerationEngine_Generate_ValidSchemaAnswerIsReturned)
{
    // Given
    m_server.answer(QHttpServerResponse::StatusCode::Ok, assistantSays(u"{\"decided\":true}"_s));
    // When
    const GenerationResult answer = generate(decisionRequest());
    // Then
    ASSERT_TRUE(answer.has_value()) << answer.error().detail.toStdString();
    EXPECT_EQ(*answer, u"{\"decided\":true}"_s);
}

TEST_F(ChatCompletionsGenerationEngineTest, ChatCompletionsGenerationEngine_Generate_SendsTheRequestInTheProtocol)
{
    // Given
    m_server.answer(QHttpServerResponse::StatusCode::Ok, assistantSays(u"{\"decided\":false}"_s));
    const GenerationRequest request = decisionRequest();
    // When
    ASSERT_TRUE(generate(request).has_value());
    // Then
    EXPECT_EQ(m_server.authorization(), "Bearer " + kApiKey.toUtf8());
    const QJsonObject body = m_server.body();
    EXPECT_EQ(body[u"model"_s].toString(), u"tessaro-test-model"_s);
    EXPECT_EQ(body[u"max_tokens"_s].toInt(), 6000);
    EXPECT_EQ(body[u"temperature"_s].toDouble(-1), 0.0);
    const QJsonArray messages = body[u"messages"_s].toArray();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0][u"role"_s].toString(), u"system"_s);
    EXPECT_EQ(messages[0][u"content"_s].toString(), request.instructions);
    EXPECT_EQ(messages[1][u"role"_s].toString(), u"user"_s);
    EXPECT_EQ(messages[1][u"content"_s].toString(), request.prompt);
    const QJsonObject format = body[u"response_format"_s].toObject();
    EXPECT_EQ(format[u"type"_s].toString(), u"json_schema"_s);
    EXPECT_EQ(format[u"json_schema"_s][u"name"_s].toString(), u"GenDecision"_s);
    EXPECT_TRUE(format[u"json_schema"_s][u"strict"_s].toBool());
    EXPECT_EQ(format[u"json_schema"_s][u"schema"_s].toObject(), request.jsonSchema);
}

struct ServerAnswerCase {
    const char* name;
    QHttpServerResponse::StatusCode status;
    QByteArray body;
    GenerationFailure::Kind expected;
};

class ChatCompletionsServerAnswerTest : public ChatCompletionsGenerationEngineTest,
                                        public ::testing::WithParamInterface<ServerAnswerCase> {};

TEST_P(ChatCompletionsServerAnswerTest, ChatCompletionsGenerationEngine_Generate_ServerAnswerBecomesTypedFailure)
{
    // Given
    m_server.answer(GetParam().status, GetParam().body);
    // When
    const GenerationResult answer = generate(decisionRequest());
    // Then
    ASSERT_FALSE(answer.has_value()) << answer->toStdString();
    EXPECT_EQ(answer.error().kind, GetParam().expected);
    EXPECT_EQ(m_server.requestCount(), 1);
}

using Status = QHttpServerResponse::StatusCode;
using Kind = GenerationFailure::Kind;

INSTANTIATE_TEST_SUITE_P(
    Answers, ChatCompletionsServerAnswerTest,
    ::testing::Values(
        ServerAnswerCase{"ServerError", Status::InternalServerError, R"({"error":{"message":"boom"}})", Kind::unavailable},
        ServerAnswerCase{"Overloaded", Status::ServiceUnavailable, "", Kind::unavailable},
        ServerAnswerCase{"RateLimited", Status::TooManyRequests, R"({"error":{"message":"slow down"}})", Kind::unavailable},
        ServerAnswerCase{"KeyRefused", Status::Unauthorized, R"({"error":{"message":"bad key"}})", Kind::unavailable},
        ServerAnswerCase{"RedirectNotFollowed", Status::Found, "", Kind::unavailable},
        ServerAnswerCase{"ContextTooLong", Status::BadRequest,
                         R"({"error":{"message":"too long","code":"context_length_exceeded"}})", Kind::contextOverflow},
        ServerAnswerCase{"BadRequest", Status::BadRequest, R"({"error":{"message":"unknown field"}})", Kind::failed},
        ServerAnswerCase{"NotJson", Status::Ok, "<html>gateway</html>", Kind::failed},
        ServerAnswerCase{"NoChoices", Status::Ok, R"({"choices":[]})", Kind::failed},
        ServerAnswerCase{"ContentNotText", Status::Ok, completion({{u"role"_s, u"assistant"_s}, {u"content"_s, QJsonValue::Null}}),
                         Kind::failed},
        ServerAnswerCase{"Refusal", Status::Ok,
                         completion({{u"role"_s, u"assistant"_s}, {u"content"_s, QJsonValue::Null}, {u"refusal"_s, u"No."_s}}),
                         Kind::failed},
        ServerAnswerCase{"Filtered", Status::Ok, completion({{u"role"_s, u"assistant"_s}, {u"content"_s, u""_s}}, u"content_filter"_s),
                         Kind::failed}),
    [](const ::testing::TestParamInfo<ServerAnswerCase>& info) { return std::string(info.param.name); });

struct NotConfiguredCase {
    const char* name;
    std::optional<QUrl> baseURL; // absent: the test server's
    bool enabled;
    std::optional<QString> key;  // absent: no key stored
    std::optional<KeychainError> keychainFailure;
};

class ChatCompletionsNotConfiguredTest : public ChatCompletionsGenerationEngineTest,
                                         public ::testing::WithParamInterface<NotConfiguredCase> {};

TEST_P(ChatCompletionsNotConfiguredTest, ChatCompletionsGenerationEngine_Generate_UnavailableWithoutSendingAnything)
{
    // Given
    const NotConfiguredCase& row = GetParam();
    m_server.answer(QHttpServerResponse::StatusCode::Ok, assistantSays(u"{\"decided\":true}"_s));
    if (row.baseURL)
        m_configuration.baseURL = *row.baseURL;
    m_configuration.enabled = row.enabled;
    const QString keyName = QString::fromLatin1(CloudAIConfiguration::apiKeyName);
    ASSERT_TRUE(QCoro::waitFor(row.key ? m_keychain.write(keyName, *row.key) : m_keychain.remove(keyName)));
    m_keychain.setFailure(row.keychainFailure);
    // When
    const GenerationResult answer = generate(decisionRequest());
    // Then
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error().kind, GenerationFailure::Kind::unavailable);
    EXPECT_FALSE(answer.error().detail.isEmpty());
    EXPECT_EQ(m_server.requestCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, ChatCompletionsNotConfiguredTest,
    ::testing::Values(
        NotConfiguredCase{"TurnedOff", std::nullopt, false, kApiKey, std::nullopt},
        NotConfiguredCase{"NoURL", QUrl(), true, kApiKey, std::nullopt},
        NotConfiguredCase{"NotAURL", QUrl(u"chat"_s), true, kApiKey, std::nullopt},
        NotConfiguredCase{"PlainHttpToAnotherMachine", QUrl(u"http://ai.example.com/v1"_s), true, kApiKey, std::nullopt},
        NotConfiguredCase{"NoKey", std::nullopt, true, std::nullopt, std::nullopt},
        NotConfiguredCase{"EmptyKey", std::nullopt, true, u""_s, std::nullopt},
        NotConfiguredCase{"KeychainUnavailable", std::nullopt, true, kApiKey,
                          KeychainError{KeychainError::Code::unavailable, u"no Secret Service"_s}}),
    [](const ::testing::TestParamInfo<NotConfiguredCase>& info) { return std::string(info.param.name); });

TEST_F(ChatCompletionsGenerationEngineTest, ChatCompletionsGenerationEngine_Generate_StopWhileWaitingCancels)
{
    // Given a server that takes the request and never answers
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    m_configuration.baseURL = QUrl(u"http://127.0.0.1:%1/v1"_s.arg(silent.serverPort()));
    std::stop_source stop;
    GenerationRequest request = decisionRequest();
    request.stopToken = stop.get_token();
    ChatCompletionsGenerationEngine engine(m_network, m_keychain, [this] { return m_configuration; });
    std::optional<GenerationResult> answer;
    // When
    // The coroutine's captures live in the lambda, which must outlive it.
    const auto waitForAnswer = [&]() -> QCoro::Task<void> { answer = co_await engine.generate(request); };
    QCoro::Task<void> running = waitForAnswer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }));
    stop.request_stop();
    // Then
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::unexpected(GenerationFailure::cancelled()));
}

TEST(CloudAIConfigurationTest, CloudAIConfiguration_FromSettings_OffUntilTurnedOn)
{
    // Given
    QSettings settings;
    settings.clear();
    settings.setValue(u"cloudAI.baseURL"_s, u" https://ai.example.com/v1 "_s);
    // When
    const CloudAIConfiguration off = CloudAIConfiguration::fromSettings(settings);
    settings.setValue(u"ai.usePrivateCloudCompute"_s, true);
    const CloudAIConfiguration on = CloudAIConfiguration::fromSettings(settings);
    settings.clear();
    // Then
    EXPECT_FALSE(off.enabled);
    EXPECT_FALSE(off.unavailableReason().isEmpty());
    EXPECT_EQ(on.baseURL, QUrl(u"https://ai.example.com/v1"_s));
    EXPECT_TRUE(on.unavailableReason().isEmpty());
}

} // namespace
} // namespace tessaro
