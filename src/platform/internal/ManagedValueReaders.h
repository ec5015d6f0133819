#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace tessaro {

/// A Boolean, a number (true when non-zero) or one of the words 1/true/yes/on, 0/false/no/off
/// (any case, spaces and tabs around it); anything else gives nothing.
std::optional<bool> readManagedBoolean(const QVariant& value);

/// An integer, a real truncated toward zero, or a decimal text with an optional sign
/// (spaces and tabs around it); anything else, and overflow, gives nothing.
std::optional<qint64> readManagedInteger(const QVariant& value);

/// A text trimmed of white space and line breaks; empty texts and other kinds give nothing.
std::optional<QString> readManagedText(const QVariant& value);

/// Whether a managed value counts as set: a non-blank text, or a value that reads as a Boolean
/// or an integer. Dates, data, arrays and dictionaries never count.
bool countsAsManagedValue(const QVariant& value);

} // namespace tessaro
