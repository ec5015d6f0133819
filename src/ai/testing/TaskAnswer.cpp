#include "ai/testing/TaskAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace tessaro::testing {

using namespace Qt::StringLiterals;

QString taskAnswerGrammar()
{
    return uR"(root ::= "{" ws "\"title\":" ws string "," ws "\"priority\":" ws priority "," ws "\"tags\":" ws tags ws "}"
string ::= "\"" char{0,24} "\""
char ::= [^"\\\x00-\x1F\x7F] | "\\" ["\\/bfnrt]
priority ::= "\"low\"" | "\"medium\"" | "\"high\""
tags ::= "[" ws ( string ( "," ws string ){0,3} )? ws "]"
ws ::= [ ]?
)"_s;
}

bool isTaskAnswer(const QString& answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject task = document.object();
    if (task.keys() != QStringList{u"priority"_s, u"tags"_s, u"title"_s} || !task[u"title"_s].isString()
        || !task[u"tags"_s].isArray())
        return false;
    const QString priority = task[u"priority"_s].toString();
    if (priority != u"low"_s && priority != u"medium"_s && priority != u"high"_s)
        return false;
    for (const QJsonValue& tag : task[u"tags"_s].toArray()) {
        if (!tag.isString())
            return false;
    }
    return !answer.contains(QChar::ReplacementCharacter);
}

} // namespace tessaro::testing
