#include "meetings/view/EditorText.h"

#include <algorithm>

namespace tessaro::EditorText {

QString trimmedLines(const QString& text)
{
    // QChar::isSpace covers exactly these: U+0009–U+000D, U+0085 and the separator categories.
    return text.trimmed();
}

bool canonicallyEqual(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool canonicallyEqual(const QStringList& a, const QStringList& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](const QString& x, const QString& y) {
               return canonicallyEqual(x, y);
           });
}

} // namespace tessaro::EditorText
