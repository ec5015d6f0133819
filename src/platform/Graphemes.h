#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace tessaro {

/// The end offsets (UTF-16 code units) of the user-perceived characters (extended grapheme
/// clusters, ICU rules) of the text, in order; the last one is the text's size. A CR LF is one
/// character.
std::vector<qsizetype> graphemeEnds(QStringView text);

/// The number of user-perceived characters of the text.
qsizetype graphemeCount(QStringView text);

/// The first `count` user-perceived characters of the text (all of them when it has fewer).
QString leftGraphemes(const QString& text, qsizetype count);

} // namespace tessaro
