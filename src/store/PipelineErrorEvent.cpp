#include "store/PipelineErrorEvent.h"

#include "store/DiagnosticJson.h"
#include "store/StoredValue.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

template <class E>
std::optional<E> readEnum(const QJsonObject& json, const QString& key)
{
    return enumFromJson<E>(json.value(key));
}

std::optional<double> readOptionalNumber(const QJsonObject& json, const QString& key)
{
    const QJsonValue value = json.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// The UUID of text in the plain 36-character form (hyphens, either case); null for anything
// else, including the braced form QUuid would also accept.
QUuid plainUuid(const QString& text)
{
    if (text.size() != 36)
        return {};
    return QUuid::fromString(text);
}

} // namespace

QDateTime PipelineErrorEvent::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QByteArray PipelineErrorEvent::toJsonLine() const
{
    // QJsonObject keeps its keys sorted, which is the order the log is written in.
    QJsonObject json{
        {u"meetingID"_s, uuidText(meetingID)},
        {u"kind"_s, rawValue(kind)},
        {u"domain"_s, domain},
        {u"code"_s, code},
        {u"errorType"_s, errorType},
        {u"appVersion"_s, appVersion},
        {u"occurredAt"_s, diagnosticJson::dateText(occurredAt)},
    };
    if (stage)
        json.insert(u"stage"_s, rawValue(*stage));
    if (part)
        json.insert(u"part"_s, *part);
    if (model)
        json.insert(u"model"_s, *model);
    if (appState)
        json.insert(u"appState"_s, rawValue(*appState));
    if (stageSeconds)
        json.insert(u"stageSeconds"_s, *stageSeconds);
    if (audioSeconds)
        json.insert(u"audioSeconds"_s, *audioSeconds);
    if (backgroundTask)
        json.insert(u"backgroundTask"_s, rawValue(*backgroundTask));
    return diagnosticJson::encode(json);
}

std::optional<PipelineErrorEvent> PipelineErrorEvent::fromJsonLine(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    const QJsonValue id = json.value(u"meetingID"_s);
    if (!id.isString())
        return std::nullopt;
    const QUuid meetingID = plainUuid(id.toString());
    if (meetingID.isNull())
        return std::nullopt;

    PipelineErrorEvent event;
    event.meetingID = meetingID;
    event.stage = readEnum<PipelineErrorStage>(json, u"stage"_s);
    event.kind = readEnum<ProcessingErrorKind>(json, u"kind"_s).value_or(ProcessingErrorKind::unknown);
    event.domain = json.value(u"domain"_s).toString();
    event.code = json.value(u"code"_s).toInteger(0);
    event.errorType = json.value(u"errorType"_s).toString();
    event.part = diagnosticJson::readText(json, u"part"_s);
    event.model = diagnosticJson::readText(json, u"model"_s);
    event.appState = readEnum<PipelineAppState>(json, u"appState"_s);
    event.stageSeconds = readOptionalNumber(json, u"stageSeconds"_s);
    event.audioSeconds = readOptionalNumber(json, u"audioSeconds"_s);
    event.backgroundTask = readEnum<BackgroundTaskStep>(json, u"backgroundTask"_s);
    event.appVersion = json.value(u"appVersion"_s).toString();
    event.occurredAt = diagnosticJson::readDate(json.value(u"occurredAt"_s), distantPast());
    return event;
}

} // namespace tessaro
