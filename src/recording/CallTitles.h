#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tessaro {

/// A date as titles show it: the locale's abbreviated date ("Jan 5, 2024"), in local time.
QString abbreviatedDate(const QDateTime& dateTime, const QLocale& locale = QLocale());

/// A date and time as titles show them: the locale's abbreviated date ("Jan 5, 2024") and its
/// short time without seconds, in local time.
QString abbreviatedDateTime(const QDateTime& dateTime, const QLocale& locale = QLocale());

/// The title of a call's recording: "Call · " followed by the abbreviated date and time.
QString callTitle(const QDateTime& startedAt, const QLocale& locale = QLocale());

/// True when a file name (with or without extension) names a call in one of the supported
/// languages ("call", "llamada", "appel", "通話", …) as a whole word.
bool looksLikeCall(const QString& fileName);

} // namespace tessaro
