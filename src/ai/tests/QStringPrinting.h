#pragma once

#include <QString>

#include <ostream>

/// Texts in test failure messages as UTF-8 with their line breaks visible, not as code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    QString shown = text;
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    *out << '"' << shown.toStdString() << '"';
}
