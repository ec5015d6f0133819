#pragma once

#include "transcription/PassageRanking.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <cmath>
#include <ostream>

// Failed comparisons show texts and identifiers as text, not as code units or bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QUuid& id, std::ostream* out)
{
    *out << id.toString(QUuid::WithoutBraces).toStdString();
}

namespace tessaro::testing {

/// A unit vector whose cosine with `axis` is `cosine`.
inline EmbeddingVector atCosine(double cosine)
{
    return {cosine, std::sqrt(1 - cosine * cosine)};
}

/// The vector the others are measured against.
inline const EmbeddingVector axis{1, 0};

/// 10:00 UTC on a day of March 2026.
inline QDateTime marchDay(int day)
{
    return QDateTime(QDate(2026, 3, day), QTime(10, 0), Qt::UTC);
}

/// `count` distinct terms "<prefix>0", "<prefix>1", …
inline QSet<QString> numberedTerms(const QString& prefix, int count)
{
    QSet<QString> result;
    for (int i = 0; i < count; ++i)
        result.insert(prefix + QString::number(i));
    return result;
}

} // namespace tessaro::testing
