#pragma once

#include <QByteArray>
#include <QString>

#include <expected>
#include <utility>
#include <variant>
#include <vector>

namespace tessaro {

/// A JSON value that keeps the order of its object members: what the model generated, or what a
/// guided record writes. Numbers without fraction or exponent that fit 64 bits are integers.
class GeneratedContent {
public:
    using Elements = std::vector<GeneratedContent>;
    using Properties = std::vector<std::pair<QString, GeneratedContent>>;
    struct Null {
        friend bool operator==(Null, Null) = default;
    };
    enum class Kind { null, boolean, integer, number, text, array, object };

    GeneratedContent() = default;
    static GeneratedContent null() { return GeneratedContent(Null{}); }
    static GeneratedContent boolean(bool value) { return GeneratedContent(value); }
    static GeneratedContent integer(qint64 value) { return GeneratedContent(value); }
    static GeneratedContent number(double value) { return GeneratedContent(value); }
    static GeneratedContent text(QString value) { return GeneratedContent(std::move(value)); }
    static GeneratedContent array(Elements elements) { return GeneratedContent(std::move(elements)); }
    static GeneratedContent object(Properties properties) { return GeneratedContent(std::move(properties)); }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    /// The kind as JSON names it ("string", "array", …), for error messages.
    QString kindName() const;

    const bool* booleanValue() const { return std::get_if<bool>(&m_value); }
    const qint64* integerValue() const { return std::get_if<qint64>(&m_value); }
    const double* numberValue() const { return std::get_if<double>(&m_value); }
    const QString* textValue() const { return std::get_if<QString>(&m_value); }
    const Elements* elements() const { return std::get_if<Elements>(&m_value); }
    const Properties* properties() const { return std::get_if<Properties>(&m_value); }
    /// The first member named `name` of an object; none for a missing member or another kind.
    const GeneratedContent* property(QStringView name) const;

    /// Compact JSON text, object members in their order, every character written as itself
    /// (only quotes, backslashes and control characters escaped).
    QByteArray jsonText() const;

    /// Strict JSON (RFC 8259): one value, valid UTF-8, nothing but white space around it, no
    /// duplicate member names. Fails with a description of the first fault and its byte offset.
    static std::expected<GeneratedContent, QString> fromJsonText(QByteArrayView json);

    friend bool operator==(const GeneratedContent&, const GeneratedContent&) = default;

private:
    using Value = std::variant<Null, bool, qint64, double, QString, Elements, Properties>;
    explicit GeneratedContent(Value value)
        : m_value(std::move(value))
    {
    }

    Value m_value;
};

} // namespace tessaro
