#include "ai/SchemaConversion.h"

#include <QSet>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

std::optional<int> guideCount(const GenerationSchema::Property& property, GenerationGuide::Kind kind)
{
    for (const auto& guide : property.guides) {
        if (guide.kind == kind)
            return guide.count;
    }
    return std::nullopt;
}

std::optional<QString> guidePattern(const GenerationSchema::Property& property)
{
    for (const auto& guide : property.guides) {
        if (guide.kind == GenerationGuide::Kind::pattern)
            return guide.pattern;
    }
    return std::nullopt;
}

/// A GBNF string literal holding `text` exactly.
QString literal(const QString& text)
{
    QString out = u"\""_s;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        out += c;
    }
    return out + u'"';
}

/// The literal of a JSON string holding `text` (which needs no JSON escape).
QString jsonStringLiteral(const QString& text)
{
    return literal(u"\""_s + text + u"\""_s);
}

/// A regular expression of the small kind the pattern guides use (literals, \d, classes, groups,
/// alternatives and the usual quantifiers) as a GBNF sequence; the two notations share those.
QString patternSequence(const QString& expression)
{
    QString out;
    QString pendingLiteral;
    auto flush = [&] {
        if (!pendingLiteral.isEmpty()) {
            out += literal(pendingLiteral) + u' ';
            pendingLiteral.clear();
        }
    };
    for (qsizetype i = 0; i < expression.size(); ++i) {
        const QChar c = expression[i];
        const bool quantifierFollows = i + 1 < expression.size() && QStringView(u"?*+{").contains(expression[i + 1]);
        if ((c == u'^' && i == 0) || (c == u'$' && i + 1 == expression.size()))
            continue;
        if (c == u'\\' && i + 1 < expression.size()) {
            const QChar escaped = expression[++i];
            const bool quantified = i + 1 < expression.size() && QStringView(u"?*+{").contains(expression[i + 1]);
            if (escaped == u'd') {
                flush();
                out += u"[0-9] "_s;
            } else if (quantified) {
                flush();
                out += literal(QString(escaped));
            } else {
                Q_ASSERT_X(escaped != u'"', "patternSequence", "a quoted text would need a JSON escape");
                pendingLiteral += escaped;
            }
            continue;
        }
        if (c == u'[') {
            flush();
            const qsizetype end = expression.indexOf(u']', i + 1);
            Q_ASSERT_X(end > i, "patternSequence", "an unclosed character class");
            out += expression.sliced(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == u'{') {
            flush();
            const qsizetype end = expression.indexOf(u'}', i + 1);
            Q_ASSERT_X(end > i, "patternSequence", "an unclosed repetition");
            out += expression.sliced(i, end - i + 1) + u' ';
            i = end;
            continue;
        }
        if (QStringView(u"()|?*+").contains(c)) {
            flush();
            out += c;
            out += u' ';
            continue;
        }
        if (c == u'.') {
            flush();
            out += u"char "_s;
            continue;
        }
        Q_ASSERT_X(c != u'"', "patternSequence", "a quoted text would need a JSON escape");
        if (quantifierFollows) {
            // A quantifier binds to this one character, not to the literal run before it.
            flush();
            out += literal(QString(c));
        } else {
            pendingLiteral += c;
        }
    }
    flush();
    return out.trimmed();
}

class GrammarWriter {
public:
    explicit GrammarWriter(TextBound bound)
        : m_bound(bound)
    {
    }

    QString write(const GenerationSchema& schema)
    {
        const QString root = ruleFor(schema, u"root-value"_s);
        QString out = u"root ::= "_s + root + u'\n';
        for (const auto& rule : m_rules)
            out += rule + u'\n';
        out += u"ws ::= | \" \" | \"\\n\" [ ]{0,8}\n"_s;
        out += u"text ::= \"\\\"\" char{0,%1} \"\\\"\"\n"_s.arg(std::max(0, m_bound.maximumLength));
        out += u"char ::= [^\"\\\\\\x00-\\x1F] | \"\\\\\" [\"\\\\/bfnrt]\n"_s;
        out += u"integer ::= \"-\"? ([0-9] | [1-9] [0-9]{1,17})\n"_s;
        return out;
    }

private:
    /// The rule (or inline expression) that produces a value of `schema`; `name` names a rule
    /// made for it when it needs one of its own.
    QString ruleFor(const GenerationSchema& schema, const QString& name)
    {
        switch (schema.kind) {
        case GenerationSchema::Kind::text:
            return u"text"_s;
        case GenerationSchema::Kind::integer:
            return u"integer"_s;
        case GenerationSchema::Kind::enumeration: {
            if (!m_defined.contains(schema.typeName)) {
                m_defined.insert(schema.typeName);
                QStringList choices;
                for (const auto& choice : schema.choices)
                    choices.append(jsonStringLiteral(choice));
                m_rules.append(schema.typeName + u" ::= "_s + choices.join(u" | "_s));
            }
            return schema.typeName;
        }
        case GenerationSchema::Kind::array:
            return listRule(*schema.element, name, 0, std::nullopt);
        case GenerationSchema::Kind::object:
            return objectRule(schema);
        }
        return {};
    }

    QString listRule(const GenerationSchema& element, const QString& name, int minimum, std::optional<int> maximum)
    {
        const QString item = ruleFor(element, name + u"-item"_s);
        const QString next = u"ws \",\" ws "_s + item;
        QString body;
        if (minimum <= 0) {
            if (maximum && *maximum <= 0)
                body = QString();
            else if (maximum)
                body = u"(%1 (%2){0,%3})?"_s.arg(item, next).arg(*maximum - 1);
            else
                body = u"(%1 (%2)*)?"_s.arg(item, next);
        } else if (maximum) {
            body = u"%1 (%2){%3,%4}"_s.arg(item, next).arg(minimum - 1).arg(std::max(minimum, *maximum) - 1);
        } else {
            body = u"%1 (%2){%3,}"_s.arg(item, next).arg(minimum - 1);
        }
        m_rules.append(name + u" ::= \"[\" ws "_s + body + u" ws \"]\""_s);
        return name;
    }

    QString objectRule(const GenerationSchema& schema)
    {
        if (m_defined.contains(schema.typeName))
            return schema.typeName;
        m_defined.insert(schema.typeName);
        Q_ASSERT_X(schema.properties.empty() || !schema.properties.front().optional, "gbnfGrammar",
                   "an object's first property must be required");
        QString body = u"\"{\" ws"_s;
        bool first = true;
        for (const auto& property : schema.properties) {
            const QString value = propertyValue(schema.typeName, property);
            QString member = jsonStringLiteral(property.name) + u" ws \":\" ws "_s + value;
            if (!first)
                member = u"\",\" ws "_s + member;
            body += property.optional ? u" (%1 ws)?"_s.arg(member) : u" %1 ws"_s.arg(member);
            first = false;
        }
        body += u" \"}\""_s;
        m_rules.append(schema.typeName + u" ::= "_s + body);
        return schema.typeName;
    }

    QString propertyValue(const QString& owner, const GenerationSchema::Property& property)
    {
        const QString name = owner + u'-' + property.name;
        const GenerationSchema& type = *property.type;
        if (type.kind == GenerationSchema::Kind::array) {
            return listRule(*type.element, name, guideCount(property, GenerationGuide::Kind::minimumCount).value_or(0),
                            guideCount(property, GenerationGuide::Kind::maximumCount));
        }
        if (type.kind == GenerationSchema::Kind::text) {
            if (const auto pattern = guidePattern(property)) {
                m_rules.append(name + u" ::= \"\\\"\" "_s + patternSequence(*pattern) + u" \"\\\"\""_s);
                return name;
            }
        }
        return ruleFor(type, name);
    }

    TextBound m_bound;
    QStringList m_rules;
    QSet<QString> m_defined;
};

GeneratedContent jsonSchemaOf(const GenerationSchema& schema, TextBound bound);

GeneratedContent propertySchema(const GenerationSchema::Property& property, TextBound bound)
{
    GeneratedContent type = jsonSchemaOf(*property.type, bound);
    GeneratedContent::Properties members = *type.properties();
    members.emplace_back(u"description"_s, GeneratedContent::text(property.description));
    if (const auto minimum = guideCount(property, GenerationGuide::Kind::minimumCount))
        members.emplace_back(u"minItems"_s, GeneratedContent::integer(*minimum));
    if (const auto maximum = guideCount(property, GenerationGuide::Kind::maximumCount))
        members.emplace_back(u"maxItems"_s, GeneratedContent::integer(*maximum));
    if (const auto pattern = guidePattern(property))
        members.emplace_back(u"pattern"_s, GeneratedContent::text(u'^' + *pattern + u'$'));
    return GeneratedContent::object(std::move(members));
}

GeneratedContent jsonSchemaOf(const GenerationSchema& schema, TextBound bound)
{
    switch (schema.kind) {
    case GenerationSchema::Kind::text:
        return GeneratedContent::object({{u"type"_s, GeneratedContent::text(u"string"_s)},
                                         {u"maxLength"_s, GeneratedContent::integer(bound.maximumLength)}});
    case GenerationSchema::Kind::integer:
        return GeneratedContent::object({{u"type"_s, GeneratedContent::text(u"integer"_s)}});
    case GenerationSchema::Kind::enumeration: {
        GeneratedContent::Elements choices;
        for (const auto& choice : schema.choices)
            choices.push_back(GeneratedContent::text(choice));
        return GeneratedContent::object({{u"type"_s, GeneratedContent::text(u"string"_s)},
                                         {u"enum"_s, GeneratedContent::array(std::move(choices))}});
    }
    case GenerationSchema::Kind::array:
        return GeneratedContent::object({{u"type"_s, GeneratedContent::text(u"array"_s)},
                                         {u"items"_s, jsonSchemaOf(*schema.element, bound)}});
    case GenerationSchema::Kind::object: {
        GeneratedContent::Properties properties;
        GeneratedContent::Elements required;
        for (const auto& property : schema.properties) {
            properties.emplace_back(property.name, propertySchema(property, bound));
            if (!property.optional)
                required.push_back(GeneratedContent::text(property.name));
        }
        return GeneratedContent::object({{u"type"_s, GeneratedContent::text(u"object"_s)},
                                         {u"properties"_s, GeneratedContent::object(std::move(properties))},
                                         {u"required"_s, GeneratedContent::array(std::move(required))},
                                         {u"additionalProperties"_s, GeneratedContent::boolean(false)}});
    }
    }
    return {};
}

/// The schema in a few plain lines: each member with its type, its guides and its field guide.
class PromptWriter {
public:
    QString write(const GenerationSchema& schema)
    {
        QString out = u"Answer with one JSON object with these members, in this order:\n"_s + members(schema);
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            const GenerationSchema& record = *m_pending[i];
            out += u"Each %1 is a JSON object with these members, in this order:\n"_s.arg(record.typeName)
                + members(record);
        }
        return out;
    }

private:
    QString members(const GenerationSchema& record)
    {
        QString out;
        for (const auto& property : record.properties) {
            QString line = u"\"%1\": %2"_s.arg(property.name, typeText(*property.type));
            for (const auto& guide : property.guides) {
                switch (guide.kind) {
                case GenerationGuide::Kind::minimumCount:
                    line += u", at least %1"_s.arg(guide.count);
                    break;
                case GenerationGuide::Kind::maximumCount:
                    line += u", at most %1"_s.arg(guide.count);
                    break;
                case GenerationGuide::Kind::pattern:
                    line += u", matching %1"_s.arg(guide.pattern);
                    break;
                }
            }
            if (property.optional)
                line += u", optional"_s;
            out += line + u". "_s + property.description + u'\n';
        }
        return out;
    }

    QString typeText(const GenerationSchema& type)
    {
        switch (type.kind) {
        case GenerationSchema::Kind::text:
            return u"text"_s;
        case GenerationSchema::Kind::integer:
            return u"whole number"_s;
        case GenerationSchema::Kind::enumeration: {
            QStringList choices;
            for (const auto& choice : type.choices)
                choices.append(u'"' + choice + u'"');
            return u"one of "_s + choices.join(u", "_s);
        }
        case GenerationSchema::Kind::array:
            return u"list of "_s + typeText(*type.element);
        case GenerationSchema::Kind::object:
            if (!m_named.contains(type.typeName)) {
                m_named.insert(type.typeName);
                m_pending.append(&type);
            }
            return type.typeName;
        }
        return {};
    }

    QList<const GenerationSchema*> m_pending;
    QSet<QString> m_named;
};

} // namespace

QString gbnfGrammar(const GenerationSchema& schema, TextBound bound)
{
    return GrammarWriter(bound).write(schema);
}

GeneratedContent jsonSchema(const GenerationSchema& schema, TextBound bound)
{
    return jsonSchemaOf(schema, bound);
}

QString schemaPromptText(const GenerationSchema& schema)
{
    return PromptWriter().write(schema);
}

} // namespace tessaro
