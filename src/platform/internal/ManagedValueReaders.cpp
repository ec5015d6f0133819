#include "platform/internal/ManagedValueReaders.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Line breaks are deliberately kept: "15\n" is not a clean number, while " 15 " is.
QString trimmedOfSpacesAndTabs(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text.at(begin)))
        ++begin;
    while (end > begin && isSpaceOrTab(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

std::optional<qint64> parseDecimalInteger(const QString& text)
{
    const qsizetype digitsStart = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (text.size() == digitsStart)
        return std::nullopt;
    for (qsizetype i = digitsStart; i < text.size(); ++i) {
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<bool> readManagedBoolean(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
        return value.toLongLong() != 0;
    case QMetaType::ULongLong:
        return value.toULongLong() != 0;
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString word = trimmedOfSpacesAndTabs(value.toString()).toLower();
        if (word == u"1"_s || word == u"true"_s || word == u"yes"_s || word == u"on"_s)
            return true;
        if (word == u"0"_s || word == u"false"_s || word == u"no"_s || word == u"off"_s)
            return false;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> readManagedInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        const quint64 large = value.toULongLong();
        if (large > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(large);
    }
    case QMetaType::Double: {
        const double truncated = std::trunc(value.toDouble());
        // 2^63 is exactly representable; anything at or beyond it (or NaN) does not fit.
        constexpr double limit = 9223372036854775808.0;
        if (!(truncated >= -limit && truncated < limit))
            return std::nullopt;
        return qint64(truncated);
    }
    case QMetaType::QString:
        return parseDecimalInteger(trimmedOfSpacesAndTabs(value.toString()));
    default:
        return std::nullopt;
    }
}

std::optional<QString> readManagedText(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

bool countsAsManagedValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return !value.toString().trimmed().isEmpty();
    return readManagedBoolean(value).has_value() || readManagedInteger(value).has_value();
}

} // namespace tessaro
