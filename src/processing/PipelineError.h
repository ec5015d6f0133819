#pragma once

#include "ai/AIProcessingError.h"
#include "speakers/SpeakerDiarizationError.h"
#include "store/RawValue.h"
#include "store/StoreError.h"
#include "transcription/TranscriptionError.h"

#include <QString>

#include <memory>
#include <variant>

namespace tessaro {

/// Failures the pipeline raises itself, not the engines it calls.
enum class PipelineCondition {
    backgroundTimeExpired,     ///< the time granted to finish the run ran out
    systemExpiredInForeground, ///< the system ended the run while the application was in front
    emptyTranscript,           ///< transcription found no speech
    emptySummary,              ///< the model wrote no summary and no failed part explains it
};
template <>
struct EnumNames<PipelineCondition> {
    static constexpr auto names = storedNames("backgroundTimeExpired", "systemExpiredInForeground",
                                              "emptyTranscript", "emptySummary");
};

/// A failure reported by the operating system or a library below the application, judged by
/// its domain and code; it may wrap the failure that caused it.
struct PlatformError {
    QString domain;
    qint64 code = 0;
    /// What the system said, for the developer log.
    QString description;
    std::shared_ptr<const PlatformError> underlying;

    /// The domain of C library and kernel error numbers (`errno`).
    static QString posixDomain();
    /// The domain of Qt network failures (the values of `QNetworkReply::NetworkError`).
    static QString networkDomain();

    /// The failure of error number `errorNumber`, described by the C library.
    static PlatformError posix(int errorNumber);
    /// A Qt network failure; `code` is a `QNetworkReply::NetworkError` value.
    static PlatformError network(int code, QString description);

    /// This failure, caused by `cause`.
    PlatformError causedBy(PlatformError cause) const;
};

/// Any failure a processing run can record: the pipeline's own conditions, the engines' errors,
/// the store's and the system's.
class PipelineError {
public:
    using Value = std::variant<PipelineCondition, AIProcessingError, TranscriptionError, SpeakerDiarizationError,
                               StoreError, PlatformError, RequestCancelled, MovedToBackground>;

    template <class E>
        requires std::constructible_from<Value, E>
    PipelineError(E error) // NOLINT(google-explicit-constructor): every error converts as it is
        : m_value(std::move(error))
    {
    }
    /// The processing error, cancellation or background move a model request ended with.
    PipelineError(const ModelRequestError& error); // NOLINT(google-explicit-constructor)

    const Value& value() const { return m_value; }
    template <class E>
    const E* as() const
    {
        return std::get_if<E>(&m_value);
    }

    /// The domain the error is judged by: the qualified type name ("tessaro.TranscriptionError")
    /// for the application's own errors, the system's domain for a `PlatformError`.
    QString domain() const;
    /// The position of the case (from 0) for the application's own errors; the system's code
    /// for a `PlatformError`; 0 for errors without cases.
    qint64 code() const;
    /// The qualified type name, such as "tessaro.AIProcessingError".
    QString typeName() const;

private:
    Value m_value;
};

} // namespace tessaro
