#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaro {

/// Finds the first date written in a short free text, as the language model writes due dates and
/// follow-up dates ("2025-03-14", "14/3", "March 14th", "el 14 de marzo", "viernes", "tomorrow"),
/// in English, Spanish and Portuguese, ignoring case and accents. Dates without a year, and
/// weekdays, are the next such day on or after `today`; numeric dates read day first unless only
/// the month-first reading is valid. Pure; any thread.
namespace DueDateDetector {

/// The first date of the text, or none when it holds no recognisable date.
std::optional<QDate> firstDate(const QString& text, QDate today);

/// The first date of the text at noon local time (so that the day does not shift across time
/// zones), reckoned from the current date; none for an absent, empty or dateless text.
std::optional<QDateTime> dueDate(const std::optional<QString>& text);

} // namespace DueDateDetector

} // namespace tessaro
