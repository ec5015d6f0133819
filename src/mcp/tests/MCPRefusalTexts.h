#pragma once

#include <QString>

namespace tessaro::testing {

/// The tool set's refusals as the client reads them, in English.
inline const QString accessDisabledText =
    QStringLiteral("Access to your Velmora meetings is turned off. To allow it, open Velmora's Settings and turn on "
                   "\"Allow AI assistants to read my meetings\" under Connect AI.");
inline const QString noMeetingsYetText =
    QStringLiteral("Velmora has no meetings yet. Record or import a meeting in Velmora, then try again.");

} // namespace tessaro::testing
