#pragma once

#include "ai/GeneratedContent.h"
#include "ai/GenerationSchema.h"
#include "store/RawValue.h"

#include <QStringList>

#include <concepts>
#include <expected>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tessaro {

/// Generated content that does not make the requested record: a required property missing, a
/// value of the wrong kind, or a text that is none of an enumeration's choices.
struct ContentDecodingError {
    QString message;
    friend bool operator==(const ContentDecodingError&, const ContentDecodingError&) = default;
};

/// The type name of a guided enumeration ("GenPriority"), named in its decoding failure.
template <class E>
struct GuidedEnumName;

/// An enumeration whose cases the model writes as the exact text of their names.
template <class E>
concept GuidedEnum = std::is_enum_v<E> && requires {
    GuidedEnumName<E>::value;
    EnumNames<E>::names;
};

/// One property of a guided record: its name, the member it fills, the field guide the model
/// reads, and the guides that hold the model to its shape.
template <class Record, class Value>
struct GuidedField {
    const char* name;
    Value Record::*member;
    const char* guide;
    std::vector<GenerationGuide> guides = {};
};

template <class Record, class Value>
GuidedField<Record, Value> guidedField(const char* name, Value Record::*member, const char* guide,
                                       std::vector<GenerationGuide> guides = {})
{
    return {name, member, guide, std::move(guides)};
}

/// A record the model fills property by property, in declaration order: it has a `typeName`
/// and lists its properties in `fields()`.
template <class R>
concept GuidedRecord = requires {
    { R::typeName } -> std::convertible_to<const char*>;
    R::fields();
};

namespace guided {

template <class T>
struct Value;

inline std::unexpected<ContentDecodingError> kindMismatch(const char* expected, const GeneratedContent& content,
                                                         const QString& where)
{
    return std::unexpected(ContentDecodingError{
        QStringLiteral("Expected %1 for %2, found %3").arg(QLatin1String(expected), where, content.kindName())});
}

inline std::shared_ptr<const GenerationSchema> leaf(GenerationSchema::Kind kind)
{
    auto schema = std::make_shared<GenerationSchema>();
    schema->kind = kind;
    return schema;
}

template <>
struct Value<QString> {
    static std::shared_ptr<const GenerationSchema> schema() { return leaf(GenerationSchema::Kind::text); }
    static GeneratedContent encode(const QString& value) { return GeneratedContent::text(value); }
    static std::expected<QString, ContentDecodingError> decode(const GeneratedContent& content, const QString& where)
    {
        if (const QString* text = content.textValue())
            return *text;
        return kindMismatch("string", content, where);
    }
};

template <>
struct Value<qint64> {
    static std::shared_ptr<const GenerationSchema> schema() { return leaf(GenerationSchema::Kind::integer); }
    static GeneratedContent encode(qint64 value) { return GeneratedContent::integer(value); }
    static std::expected<qint64, ContentDecodingError> decode(const GeneratedContent& content, const QString& where)
    {
        if (const qint64* integer = content.integerValue())
            return *integer;
        return kindMismatch("integer", content, where);
    }
};

template <GuidedEnum E>
struct Value<E> {
    static std::shared_ptr<const GenerationSchema> schema()
    {
        auto schema = std::make_shared<GenerationSchema>();
        schema->kind = GenerationSchema::Kind::enumeration;
        schema->typeName = QString::fromLatin1(GuidedEnumName<E>::value);
        for (const E value : allCases<E>())
            schema->choices.append(rawValue(value));
        return schema;
    }
    static GeneratedContent encode(E value) { return GeneratedContent::text(rawValue(value)); }
    static std::expected<E, ContentDecodingError> decode(const GeneratedContent& content, const QString& where)
    {
        const QString* text = content.textValue();
        if (!text)
            return kindMismatch("string", content, where);
        if (const auto value = fromRawValue<E>(*text))
            return *value;
        return std::unexpected(ContentDecodingError{QStringLiteral("Unexpected value \"%1\" for %2")
                                                        .arg(*text, QLatin1String(GuidedEnumName<E>::value))});
    }
};

template <class Element>
struct ListValue {
    static std::shared_ptr<const GenerationSchema> schema()
    {
        auto schema = std::make_shared<GenerationSchema>();
        schema->kind = GenerationSchema::Kind::array;
        schema->element = Value<Element>::schema();
        return schema;
    }
    template <class List>
    static GeneratedContent encode(const List& values)
    {
        GeneratedContent::Elements elements;
        elements.reserve(values.size());
        for (const auto& value : values)
            elements.push_back(Value<Element>::encode(value));
        return GeneratedContent::array(std::move(elements));
    }
    template <class List>
    static std::expected<List, ContentDecodingError> decode(const GeneratedContent& content, const QString& where)
    {
        const auto* elements = content.elements();
        if (!elements)
            return kindMismatch("array", content, where);
        List values;
        values.reserve(elements->size());
        for (const auto& element : *elements) {
            auto value = Value<Element>::decode(element, where);
            if (!value)
                return std::unexpected(value.error());
            values.push_back(std::move(*value));
        }
        return values;
    }
};

template <>
struct Value<QStringList> {
    static std::shared_ptr<const GenerationSchema> schema() { return ListValue<QString>::schema(); }
    static GeneratedContent encode(const QStringList& values) { return ListValue<QString>::encode(values); }
    static std::expected<QStringList, ContentDecodingError> decode(const GeneratedContent& content,
                                                                   const QString& where)
    {
        return ListValue<QString>::decode<QStringList>(content, where);
    }
};

template <class R>
struct Value<std::vector<R>> {
    static std::shared_ptr<const GenerationSchema> schema() { return ListValue<R>::schema(); }
    static GeneratedContent encode(const std::vector<R>& values) { return ListValue<R>::encode(values); }
    static std::expected<std::vector<R>, ContentDecodingError> decode(const GeneratedContent& content,
                                                                      const QString& where)
    {
        return ListValue<R>::template decode<std::vector<R>>(content, where);
    }
};

template <class T>
struct Stripped {
    using type = T;
    static constexpr bool optional = false;
};
template <class T>
struct Stripped<std::optional<T>> {
    using type = T;
    static constexpr bool optional = true;
};

template <GuidedRecord R>
struct Value<R> {
    static std::shared_ptr<const GenerationSchema> schema()
    {
        auto schema = std::make_shared<GenerationSchema>();
        schema->kind = GenerationSchema::Kind::object;
        schema->typeName = QString::fromLatin1(R::typeName);
        std::apply(
            [&](const auto&... fields) {
                (schema->properties.push_back(GenerationSchema::Property{
                     QString::fromLatin1(fields.name), QString::fromUtf8(fields.guide),
                     Value<typename Stripped<std::remove_cvref_t<decltype(R().*fields.member)>>::type>::schema(),
                     Stripped<std::remove_cvref_t<decltype(R().*fields.member)>>::optional, fields.guides}),
                 ...);
            },
            R::fields());
        return schema;
    }

    static GeneratedContent encode(const R& record)
    {
        GeneratedContent::Properties properties;
        std::apply([&](const auto&... fields) { (encodeField(record, fields, properties), ...); }, R::fields());
        return GeneratedContent::object(std::move(properties));
    }

    static std::expected<R, ContentDecodingError> decode(const GeneratedContent& content, const QString& where)
    {
        if (!content.properties())
            return kindMismatch("object", content, where);
        R record;
        std::optional<ContentDecodingError> failure;
        std::apply([&](const auto&... fields) { (decodeField(content, record, fields, failure) && ...); },
                   R::fields());
        if (failure)
            return std::unexpected(*failure);
        return record;
    }

private:
    template <class V>
    static void encodeField(const R& record, const GuidedField<R, V>& field, GeneratedContent::Properties& out)
    {
        const QString name = QString::fromLatin1(field.name);
        if constexpr (Stripped<V>::optional) {
            if (const auto& value = record.*field.member)
                out.emplace_back(name, Value<typename Stripped<V>::type>::encode(*value));
        } else {
            out.emplace_back(name, Value<V>::encode(record.*field.member));
        }
    }

    template <class V>
    static bool decodeField(const GeneratedContent& content, R& record, const GuidedField<R, V>& field,
                            std::optional<ContentDecodingError>& failure)
    {
        const QString name = QString::fromLatin1(field.name);
        const GeneratedContent* value = content.property(name);
        const QString where = QStringLiteral("\"%1\" of %2").arg(name, QLatin1String(R::typeName));
        if constexpr (Stripped<V>::optional) {
            // A remote model may write an omitted member as null.
            if (!value || value->kind() == GeneratedContent::Kind::null) {
                (record.*field.member).reset();
                return true;
            }
            auto decoded = Value<typename Stripped<V>::type>::decode(*value, where);
            if (!decoded) {
                failure = decoded.error();
                return false;
            }
            record.*field.member = std::move(*decoded);
            return true;
        } else {
            if (!value) {
                failure = ContentDecodingError{QStringLiteral("Missing required property %1").arg(where)};
                return false;
            }
            auto decoded = Value<V>::decode(*value, where);
            if (!decoded) {
                failure = decoded.error();
                return false;
            }
            record.*field.member = std::move(*decoded);
            return true;
        }
    }
};

} // namespace guided

/// The schema of a guided record or enumeration, built anew on every call.
template <class T>
std::shared_ptr<const GenerationSchema> generationSchema()
{
    return guided::Value<T>::schema();
}

/// The value as generated content: properties in declaration order, an absent optional left out,
/// an empty list written as an empty list, an enumeration as its case name.
template <class T>
GeneratedContent generatedContent(const T& value)
{
    return guided::Value<T>::encode(value);
}

/// The value the content makes, read property by property in declaration order; the first
/// property that fails ends decoding with its error. Nothing is defaulted, trimmed or checked
/// against the guides.
template <class T>
std::expected<T, ContentDecodingError> decodeGenerated(const GeneratedContent& content)
{
    if constexpr (GuidedRecord<T>)
        return guided::Value<T>::decode(content, QString::fromLatin1(T::typeName));
    else
        return guided::Value<T>::decode(content, QString::fromLatin1(GuidedEnumName<T>::value));
}

} // namespace tessaro
