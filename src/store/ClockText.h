#pragma once

#include <QString>

namespace tessaro {

/// A time into a recording as a clock: "MM:SS" below an hour, else "H:MM:SS", rounded down to
/// whole seconds; a negative or non-finite time reads "00:00".
QString clockText(double seconds);

} // namespace tessaro
