#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessaro {

/// One calendar of the calendar service, as lists and colour keys use it.
struct CalendarInfo {
    QString id;
    QString title;
    std::optional<QString> sourceTitle;
    /// Red, green and blue in 0…1; absent when the calendar names no colour.
    std::optional<QList<double>> colorComponents;

    bool operator==(const CalendarInfo&) const = default;
};

} // namespace tessaro
