#pragma once

#include <qcoro/qcorotask.h>
#include <QJsonObject>
#include <QString>

#include <expected>
#include <stop_token>

namespace tessaro {

/// One request to a language model: what it is told, what it is asked, and the shape of the answer.
struct GenerationRequest {
    /// The system instructions of the session.
    QString instructions;
    /// The user prompt.
    QString prompt;
    /// The answer's shape as a GBNF grammar (root rule `root`), for engines that constrain sampling.
    QString grammar;
    /// The same shape as a JSON Schema, for engines that take a schema.
    QJsonObject jsonSchema;
    /// A short name of the schema (letters, digits, `_`), for engines that want one with the schema.
    QString schemaName;
    /// The most tokens the answer may have.
    int maximumResponseTokens = 1500;
    /// Asked to stop: generation ends within one token and answers `cancelled`.
    std::stop_token stopToken;
};

/// Why an engine gave no answer.
struct GenerationFailure {
    enum class Kind {
        cancelled,       ///< the request's stop token was triggered
        contextOverflow, ///< instructions, prompt and answer do not fit the model's context
        unavailable,     ///< the engine cannot run now; `detail` says why
        failed,          ///< the engine ran and failed; `detail` describes the failure
    };

    Kind kind = Kind::failed;
    /// The reason or description; empty for `cancelled` and `contextOverflow`.
    QString detail;

    static GenerationFailure cancelled() { return {Kind::cancelled, {}}; }
    static GenerationFailure contextOverflow() { return {Kind::contextOverflow, {}}; }
    static GenerationFailure unavailable(QString reason) { return {Kind::unavailable, std::move(reason)}; }
    static GenerationFailure failed(QString description) { return {Kind::failed, std::move(description)}; }

    friend bool operator==(const GenerationFailure&, const GenerationFailure&) = default;
};

/// The generated text, or why there is none.
using GenerationResult = std::expected<QString, GenerationFailure>;

/// A language model that answers one request at a time with text of the requested shape.
/// Keeping requests apart (one at a time, in order) is the caller's job; an engine may assume it.
class GenerationEngine {
public:
    virtual ~GenerationEngine() = default;

    /// Generates the answer to `request` off the calling thread and resumes on it.
    virtual QCoro::Task<GenerationResult> generate(GenerationRequest request) = 0;
};

} // namespace tessaro
