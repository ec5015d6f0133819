#include "store/InterviewDocument.h"

#include "store/Meeting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>
#include <QTimeZone>

#include <cmath>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

/// 2001-01-01 00:00:00 UTC, the origin of stored dates.
const QDateTime& referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

qsizetype characterCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

} // namespace

QByteArray InterviewDocument::toJson() const
{
    QJsonArray quoteArray;
    for (const Quote& quote : quotes) {
        QJsonObject object{{u"text"_s, quote.text}};
        if (quote.start)
            object.insert(u"start"_s, *quote.start);
        quoteArray.append(object);
    }
    const QJsonObject object{
        {u"summary"_s, QJsonArray::fromStringList(summary)},
        {u"quotes"_s, quoteArray},
        {u"generatedAt"_s, double(referenceDate().msecsTo(generatedAt)) / 1000.0},
        {u"sourceSignature"_s, sourceSignature},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<InterviewDocument> InterviewDocument::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return std::nullopt;
    const QJsonObject object = parsed.object();
    const QJsonValue summary = object.value(u"summary"_s);
    const QJsonValue quotes = object.value(u"quotes"_s);
    const QJsonValue generatedAt = object.value(u"generatedAt"_s);
    const QJsonValue signature = object.value(u"sourceSignature"_s);
    if (!summary.isArray() || !quotes.isArray() || !generatedAt.isDouble() || !signature.isString())
        return std::nullopt;

    InterviewDocument document;
    for (const QJsonValue& sentence : summary.toArray()) {
        if (!sentence.isString())
            return std::nullopt;
        document.summary.append(sentence.toString());
    }
    for (const QJsonValue& value : quotes.toArray()) {
        const QJsonObject quote = value.toObject();
        const QJsonValue text = quote.value(u"text"_s);
        const QJsonValue start = quote.value(u"start"_s);
        if (!value.isObject() || !text.isString() || (!start.isUndefined() && !start.isNull() && !start.isDouble()))
            return std::nullopt;
        document.quotes.push_back(
            Quote{text.toString(), start.isDouble() ? std::optional<double>(start.toDouble()) : std::nullopt});
    }
    document.generatedAt = referenceDate().addMSecs(qint64(std::llround(generatedAt.toDouble() * 1000.0)));
    document.sourceSignature = signature.toString();
    return document;
}

std::optional<InterviewDocument> InterviewDocument::load(const Meeting& meeting)
{
    if (meeting.interviewDocumentStorage.isEmpty())
        return std::nullopt;
    return fromJson(meeting.interviewDocumentStorage.toUtf8());
}

void InterviewDocument::save(const std::optional<InterviewDocument>& document, Meeting& meeting)
{
    meeting.set(&Meeting::interviewDocumentStorage, document ? QString::fromUtf8(document->toJson()) : QString());
}

QString InterviewDocument::signatureOf(const std::vector<InterviewRoles::Exchange>& exchanges)
{
    qsizetype questions = 0;
    qsizetype total = 0;
    qsizetype answers = 0;
    for (const auto& exchange : exchanges) {
        if (!exchange.question.isEmpty())
            ++questions;
        const qsizetype answerCount = characterCount(exchange.answer);
        total += characterCount(exchange.question) + answerCount;
        answers += answerCount;
    }
    return u"%1-%2-%3-%4"_s.arg(qsizetype(exchanges.size())).arg(questions).arg(total).arg(answers);
}

bool InterviewDocument::isCurrent(const Meeting& meeting) const
{
    return sourceSignature == signatureOf(InterviewRoles::exchanges(meeting));
}

} // namespace tessaro
