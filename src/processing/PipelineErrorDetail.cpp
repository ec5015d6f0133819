#include "processing/PipelineErrorDetail.h"

#include "processing/ProcessingErrorClassification.h"
#include "store/DiagnosticJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString caseName(TranscriptionError::Code code)
{
    switch (code) {
    case TranscriptionError::Code::languageUnavailable:
        return u"languageUnavailable"_s;
    case TranscriptionError::Code::assetDownloadFailed:
        return u"assetDownloadFailed"_s;
    case TranscriptionError::Code::audioUnreadable:
        return u"audioUnreadable"_s;
    case TranscriptionError::Code::transcriptionFailed:
        return u"transcriptionFailed"_s;
    }
    return {};
}

QString caseName(SpeakerDiarizationError::Code code)
{
    switch (code) {
    case SpeakerDiarizationError::Code::audioUnreadable:
        return u"audioUnreadable"_s;
    case SpeakerDiarizationError::Code::modelUnavailable:
        return u"modelUnavailable"_s;
    case SpeakerDiarizationError::Code::cancelled:
        return u"cancelled"_s;
    }
    return {};
}

QString caseName(StoreError::Code code)
{
    switch (code) {
    case StoreError::Code::openFailed:
        return u"openFailed"_s;
    case StoreError::Code::newerSchema:
        return u"newerSchema"_s;
    case StoreError::Code::readOnly:
        return u"readOnly"_s;
    case StoreError::Code::fetchFailed:
        return u"fetchFailed"_s;
    case StoreError::Code::saveFailed:
        return u"saveFailed"_s;
    case StoreError::Code::fileStoreFailed:
        return u"fileStoreFailed"_s;
    case StoreError::Code::wrongThread:
        return u"wrongThread"_s;
    case StoreError::Code::conflict:
        return u"conflict"_s;
    case StoreError::Code::invalidValue:
        return u"invalidValue"_s;
    case StoreError::Code::damaged:
        return u"damaged"_s;
    case StoreError::Code::notWritable:
        return u"notWritable"_s;
    }
    return {};
}

// The case of the application's own errors; none for errors without cases.
struct CaseOf {
    std::optional<QString> operator()(PipelineCondition condition) const { return rawValue(condition); }
    std::optional<QString> operator()(const AIProcessingError& error) const { return error.diagnosticCode(); }
    std::optional<QString> operator()(const TranscriptionError& error) const { return caseName(error.code); }
    std::optional<QString> operator()(const SpeakerDiarizationError& error) const { return caseName(error.code); }
    std::optional<QString> operator()(const StoreError& error) const { return caseName(error.code); }
    std::optional<QString> operator()(const PlatformError&) const { return std::nullopt; }
    std::optional<QString> operator()(const RequestCancelled&) const { return std::nullopt; }
    std::optional<QString> operator()(const MovedToBackground&) const { return std::nullopt; }
};

std::optional<QStringList> optionalTexts(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

} // namespace

DiagnosticEnvironment DiagnosticEnvironment::running(QString appVersion)
{
    return {std::move(appVersion), operatingSystemVersion()};
}

QString DiagnosticEnvironment::operatingSystemVersion()
{
    return QSysInfo::prettyProductName() + u" (kernel "_s + QSysInfo::kernelVersion() + u')';
}

PipelineErrorDetail PipelineErrorDetail::of(const PipelineError& error, std::optional<PipelineErrorStage> stage,
                                            const DiagnosticEnvironment& environment, const QDateTime& occurredAt,
                                            std::optional<PipelineAppState> appState)
{
    PipelineErrorDetail detail;
    detail.stage = stage;
    detail.kind = classify(error);
    detail.domain = error.domain();
    detail.code = error.code();
    detail.errorType = errorDescription(error).left(maxErrorTypeLength);
    detail.appState = appState;
    if (!detail.appState) {
        if (const auto* ai = error.as<AIProcessingError>(); ai && ai->isTemporarilyUnavailable())
            detail.appState = ai->appState;
    }
    detail.appVersion = environment.appVersion;
    detail.osVersion = environment.osVersion;
    detail.occurredAt = occurredAt;
    return detail;
}

QString PipelineErrorDetail::errorDescription(const PipelineError& error)
{
    const QString typeName = error.typeName();
    const std::optional<QString> errorCase = std::visit(CaseOf{}, error.value());
    return errorCase ? typeName + u'.' + *errorCase : typeName;
}

QJsonObject PipelineErrorDetail::toJsonObject() const
{
    QJsonObject json{
        {u"kind"_s, rawValue(kind)},
        {u"domain"_s, domain},
        {u"code"_s, code},
        {u"errorType"_s, errorType},
        {u"appVersion"_s, appVersion},
        {u"osVersion"_s, osVersion},
        {u"occurredAt"_s, diagnosticJson::dateText(occurredAt)},
    };
    if (stage)
        json.insert(u"stage"_s, rawValue(*stage));
    if (part)
        json.insert(u"part"_s, *part);
    if (failedParts)
        json.insert(u"failedParts"_s, QJsonArray::fromStringList(*failedParts));
    if (model)
        json.insert(u"model"_s, *model);
    if (appState)
        json.insert(u"appState"_s, rawValue(*appState));
    return json;
}

std::optional<QString> PipelineErrorDetail::encoded() const
{
    const QByteArray bytes = diagnosticJson::encode(toJsonObject());
    if (bytes.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

std::optional<PipelineErrorDetail> PipelineErrorDetail::decoded(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();

    PipelineErrorDetail detail;
    detail.stage = enumFromJson<PipelineErrorStage>(json.value(u"stage"_s));
    detail.kind = enumFromJson<ProcessingErrorKind>(json.value(u"kind"_s)).value_or(ProcessingErrorKind::unknown);
    detail.domain = json.value(u"domain"_s).toString();
    detail.code = json.value(u"code"_s).toInteger(0);
    detail.errorType = json.value(u"errorType"_s).toString();
    detail.part = diagnosticJson::readText(json, u"part"_s);
    detail.failedParts = optionalTexts(json, u"failedParts"_s);
    detail.model = diagnosticJson::readText(json, u"model"_s);
    detail.appState = enumFromJson<PipelineAppState>(json.value(u"appState"_s));
    detail.appVersion = json.value(u"appVersion"_s).toString();
    detail.osVersion = json.value(u"osVersion"_s).toString();
    detail.occurredAt = diagnosticJson::readDate(json.value(u"occurredAt"_s), PipelineErrorEvent::distantPast());
    return detail;
}

PipelineErrorEvent PipelineErrorDetail::logEvent(const QUuid& meetingID, std::optional<double> stageSeconds,
                                                 std::optional<double> audioSeconds) const
{
    PipelineErrorEvent event;
    event.meetingID = meetingID;
    event.stage = stage;
    event.kind = kind;
    event.domain = domain;
    event.code = code;
    event.errorType = errorType;
    event.part = part;
    event.model = model;
    event.appState = appState;
    event.stageSeconds = stageSeconds;
    event.audioSeconds = audioSeconds;
    event.appVersion = appVersion;
    event.occurredAt = occurredAt;
    return event;
}

} // namespace tessaro
