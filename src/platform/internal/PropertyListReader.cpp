#include "platform/internal/PropertyListReader.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// Deeper nesting than any configuration needs; the limit keeps a broken file from exhausting the stack.
constexpr int maximumDepth = 64;

class PropertyListParser {
public:
    explicit PropertyListParser(const QByteArray& document)
        : m_xml(document)
    {
    }

    std::expected<QVariantMap, PropertyListError> parse()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != u"plist"_s)
            return fail(u"falta el elemento plist"_s);
        if (!m_xml.readNextStartElement())
            return fail(u"el elemento plist está vacío"_s);
        if (m_xml.name() != u"dict"_s)
            return fail(u"el valor principal no es un diccionario"_s);
        auto value = readValue(0);
        if (!value)
            return std::unexpected(value.error());
        if (m_xml.readNextStartElement())
            return fail(u"hay más de un valor principal"_s);
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        return value->toMap();
    }

private:
    std::unexpected<PropertyListError> fail(const QString& detail) const
    {
        return std::unexpected(PropertyListError{u"línea %1: %2"_s.arg(m_xml.lineNumber()).arg(detail)});
    }

    // The reader stands on the value's start element; on success it stands on its end element.
    std::expected<QVariant, PropertyListError> readValue(int depth)
    {
        if (depth > maximumDepth)
            return fail(u"anidamiento demasiado profundo"_s);
        const QString name = m_xml.name().toString();
        if (name == u"dict"_s)
            return readDictionary(depth);
        if (name == u"array"_s)
            return readArray(depth);
        if (name == u"true"_s || name == u"false"_s) {
            const auto text = readText();
            if (!text || !text->trimmed().isEmpty())
                return fail(u"<%1> debe estar vacío"_s.arg(name));
            return QVariant(name == u"true"_s);
        }
        const auto text = readText();
        if (!text)
            return fail(u"<%1> contiene elementos"_s.arg(name));
        if (name == u"string"_s)
            return QVariant(*text);
        if (name == u"integer"_s)
            return readInteger(text->trimmed());
        if (name == u"real"_s)
            return readReal(text->trimmed());
        if (name == u"date"_s)
            return readDate(text->trimmed());
        if (name == u"data"_s)
            return readData(*text);
        return fail(u"elemento desconocido <%1>"_s.arg(name));
    }

    std::expected<QVariant, PropertyListError> readDictionary(int depth)
    {
        QVariantMap values;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"key"_s)
                return fail(u"se esperaba <key> en el diccionario"_s);
            const auto key = readText();
            if (!key)
                return fail(u"<key> contiene elementos"_s);
            if (!m_xml.readNextStartElement())
                return fail(u"falta el valor de una clave"_s);
            auto value = readValue(depth + 1);
            if (!value)
                return value;
            values.insert(*key, *value);
        }
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        return QVariant(values);
    }

    std::expected<QVariant, PropertyListError> readArray(int depth)
    {
        QVariantList items;
        while (m_xml.readNextStartElement()) {
            auto value = readValue(depth + 1);
            if (!value)
                return value;
            items.append(*value);
        }
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        return QVariant(items);
    }

    std::optional<QString> readText()
    {
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            return std::nullopt;
        return text;
    }

    std::expected<QVariant, PropertyListError> readInteger(const QString& text)
    {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok, 10);
        if (ok)
            return QVariant(value);
        const quint64 large = text.toULongLong(&ok, 10);
        if (ok)
            return QVariant(large);
        return fail(u"<integer> no es un número entero"_s);
    }

    std::expected<QVariant, PropertyListError> readReal(const QString& text)
    {
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        if (!ok)
            return fail(u"<real> no es un número"_s);
        return QVariant(value);
    }

    std::expected<QVariant, PropertyListError> readDate(const QString& text)
    {
        QDateTime value = QDateTime::fromString(text, Qt::ISODate);
        if (!value.isValid())
            return fail(u"<date> no es una fecha ISO 8601"_s);
        return QVariant(value.toUTC());
    }

    std::expected<QVariant, PropertyListError> readData(const QString& text)
    {
        QByteArray encoded = text.toLatin1();
        encoded.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
        auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return fail(u"<data> no es Base64"_s);
        return QVariant(*decoded);
    }

    QXmlStreamReader m_xml;
};

} // namespace

std::expected<QVariantMap, PropertyListError> readPropertyListDictionary(const QByteArray& document)
{
    return PropertyListParser(document).parse();
}

} // namespace tessaro
