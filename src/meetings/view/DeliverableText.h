#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tessaro::DeliverableText {

/// Names and participants on one line: "Ana · Luis" (a middle dot between two spaces).
QString joinedNames(const QStringList& names);

/// A date as day and abbreviated month in the user's locale and time zone ("4 May").
QString dayAndMonth(const QDateTime& date);

/// A date with year, hour and minute in the user's locale and time zone ("4 May 2026, 10:30").
QString dayMonthYearAndTime(const QDateTime& date);

} // namespace tessaro::DeliverableText
