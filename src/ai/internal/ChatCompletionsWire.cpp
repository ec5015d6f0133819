#include "ai/internal/ChatCompletionsWire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

// The schema's name as the protocol allows it: letters, digits, '_' and '-', at most 64.
QString schemaName(const QString& name)
{
    QString cleaned = name;
    cleaned.replace(QRegularExpression(u"[^A-Za-z0-9_-]"_s), u"_"_s);
    cleaned.truncate(64);
    return cleaned.isEmpty() ? u"answer"_s : cleaned;
}

// The server's own error text, when its body has the protocol's error object.
QString serverMessage(const QJsonObject& response)
{
    const QJsonValue error = response.value(u"error"_s);
    if (error.isObject())
        return error.toObject().value(u"message"_s).toString();
    return error.toString();
}

bool isContextOverflow(const QJsonObject& response)
{
    const QJsonObject error = response.value(u"error"_s).toObject();
    const QString code = error.value(u"code"_s).toString() + u' ' + error.value(u"type"_s).toString();
    return code.contains(u"context_length_exceeded"_s) || code.contains(u"exceed_context_size"_s);
}

GenerationFailure statusFailure(int httpStatus, const QJsonObject& response)
{
    const QString message = serverMessage(response);
    const QString detail = message.isEmpty() ? u"HTTP %1"_s.arg(httpStatus) : u"HTTP %1: %2"_s.arg(httpStatus).arg(message);
    if (isContextOverflow(response))
        return GenerationFailure::contextOverflow();
    if (httpStatus == 401 || httpStatus == 403)
        return GenerationFailure::unavailable(u"The Cloud AI server refused the API key (%1)."_s.arg(detail));
    if (httpStatus == 408 || httpStatus == 429 || httpStatus >= 500)
        return GenerationFailure::unavailable(u"The Cloud AI server cannot answer now (%1)."_s.arg(detail));
    if (httpStatus >= 300 && httpStatus < 400)
        return GenerationFailure::unavailable(u"The Cloud AI server redirected the request (%1); set its final address."_s.arg(detail));
    return GenerationFailure::failed(u"The Cloud AI server rejected the request (%1)."_s.arg(detail));
}

} // namespace

QUrl chatCompletionsURL(const QUrl& baseURL)
{
    QUrl url = baseURL;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u"/chat/completions"_s);
    return url;
}

QByteArray chatCompletionsBody(const GenerationRequest& request, const QString& model)
{
    QJsonArray messages;
    if (!request.instructions.isEmpty())
        messages.append(QJsonObject{{u"role"_s, u"system"_s}, {u"content"_s, request.instructions}});
    messages.append(QJsonObject{{u"role"_s, u"user"_s}, {u"content"_s, request.prompt}});
    QJsonObject body{
        {u"messages"_s, messages},
        {u"max_tokens"_s, request.maximumResponseTokens},
        // Greedy: always the most likely token.
        {u"temperature"_s, 0},
        {u"stream"_s, false},
    };
    if (!model.isEmpty())
        body.insert(u"model"_s, model);
    if (!request.jsonSchema.isEmpty()) {
        body.insert(u"response_format"_s,
                    QJsonObject{{u"type"_s, u"json_schema"_s},
                                {u"json_schema"_s, QJsonObject{{u"name"_s, schemaName(request.schemaName)},
                                                               {u"strict"_s, true},
                                                               {u"schema"_s, request.jsonSchema}}}});
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

GenerationResult readChatCompletionsAnswer(int httpStatus, const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    const QJsonObject response = document.object();
    if (httpStatus < 200 || httpStatus >= 300)
        return std::unexpected(statusFailure(httpStatus, response));
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::unexpected(GenerationFailure::failed(u"The Cloud AI server's answer is not JSON."_s));

    const QJsonObject choice = response.value(u"choices"_s).toArray().at(0).toObject();
    const QJsonObject message = choice.value(u"message"_s).toObject();
    const QString refusal = message.value(u"refusal"_s).toString();
    if (!refusal.isEmpty())
        return std::unexpected(GenerationFailure::failed(u"The Cloud AI model refused: %1"_s.arg(refusal)));
    if (choice.value(u"finish_reason"_s).toString() == u"content_filter"_s)
        return std::unexpected(GenerationFailure::failed(u"The Cloud AI server filtered the answer."_s));
    const QJsonValue content = message.value(u"content"_s);
    if (!content.isString())
        return std::unexpected(GenerationFailure::failed(u"The Cloud AI server's answer has no message text."_s));
    return content.toString();
}

} // namespace tessaro
