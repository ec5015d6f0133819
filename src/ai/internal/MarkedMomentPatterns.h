#pragma once

#include "platform/IcuRegex.h"

#include <QString>

#include <vector>

// The fixed regular expressions of the marked-moment check of the minutes, in ICU syntax, each
// compiled once on first use; `sources` lists them so that a test compiles them all.

namespace tessaro::MarkedMomentPatterns {

struct Source {
    QString name;
    QString pattern;
};

/// Every pattern below, by name.
const std::vector<Source>& sources();

/// A run of digits with groups of one separator (. , : / -) and more digits: "1,200", "10:30".
const IcuRegex& numberToken();

} // namespace tessaro::MarkedMomentPatterns
