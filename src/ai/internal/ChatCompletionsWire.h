#pragma once

#include "ai/GenerationEngine.h"

#include <QByteArray>
#include <QUrl>

namespace tessaro {

/// The chat-completions address under a server's base address (`<base>/chat/completions`).
QUrl chatCompletionsURL(const QUrl& baseURL);

/// The request body: the instructions as the system message, the prompt as the user's, greedy
/// decoding, the token limit and, when the request has one, its JSON Schema as strict output.
QByteArray chatCompletionsBody(const GenerationRequest& request, const QString& model);

/// The answer's text from the server's response, or the failure its status and body describe.
GenerationResult readChatCompletionsAnswer(int httpStatus, const QByteArray& body);

} // namespace tessaro
