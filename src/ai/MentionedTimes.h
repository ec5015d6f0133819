#pragma once

#include <QSet>
#include <QString>

namespace tessaro::AIPrompts {

/// The whole seconds (rounded toward zero) of every clock time written in a text ("5:07",
/// "12:30", "1:02:05"); a match that is no readable time ("12:75") is skipped.
QSet<qint64> mentionedTimes(const QString& text);

} // namespace tessaro::AIPrompts
