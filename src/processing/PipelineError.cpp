#include "processing/PipelineError.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QString PlatformError::posixDomain()
{
    return u"POSIX"_s;
}

QString PlatformError::networkDomain()
{
    return u"QNetworkReply"_s;
}

PlatformError PlatformError::posix(int errorNumber)
{
    return {posixDomain(), errorNumber, qt_error_string(errorNumber), nullptr};
}

PlatformError PlatformError::network(int code, QString description)
{
    return {networkDomain(), code, std::move(description), nullptr};
}

PlatformError PlatformError::causedBy(PlatformError cause) const
{
    PlatformError wrapped = *this;
    wrapped.underlying = std::make_shared<const PlatformError>(std::move(cause));
    return wrapped;
}

PipelineError::PipelineError(const ModelRequestError& error)
    : m_value(std::visit([](const auto& alternative) -> Value { return alternative; }, error))
{
}

namespace {

template <class E>
qint64 position(E value)
{
    return static_cast<qint64>(value);
}

struct TypeNameOf {
    QString operator()(PipelineCondition) const { return u"tessaro.PipelineCondition"_s; }
    QString operator()(const AIProcessingError&) const { return u"tessaro.AIProcessingError"_s; }
    QString operator()(const TranscriptionError&) const { return u"tessaro.TranscriptionError"_s; }
    QString operator()(const SpeakerDiarizationError&) const { return u"tessaro.SpeakerDiarizationError"_s; }
    QString operator()(const StoreError&) const { return u"tessaro.StoreError"_s; }
    QString operator()(const PlatformError&) const { return u"tessaro.PlatformError"_s; }
    QString operator()(const RequestCancelled&) const { return u"tessaro.RequestCancelled"_s; }
    QString operator()(const MovedToBackground&) const { return u"tessaro.MovedToBackground"_s; }
};

struct CodeOf {
    qint64 operator()(PipelineCondition condition) const { return position(condition); }
    qint64 operator()(const AIProcessingError& error) const { return position(error.errorCase); }
    qint64 operator()(const TranscriptionError& error) const { return position(error.code); }
    qint64 operator()(const SpeakerDiarizationError& error) const { return position(error.code); }
    qint64 operator()(const StoreError& error) const { return position(error.code); }
    qint64 operator()(const PlatformError& error) const { return error.code; }
    qint64 operator()(const RequestCancelled&) const { return 0; }
    qint64 operator()(const MovedToBackground&) const { return 0; }
};

} // namespace

QString PipelineError::domain() const
{
    if (const auto* platform = as<PlatformError>())
        return platform->domain;
    return typeName();
}

qint64 PipelineError::code() const
{
    return std::visit(CodeOf{}, m_value);
}

QString PipelineError::typeName() const
{
    return std::visit(TypeNameOf{}, m_value);
}

} // namespace tessaro
