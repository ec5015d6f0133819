#include "meetingviews/MarkerKindStyle.h"

using namespace Qt::StringLiterals;

namespace tessaro::MarkerKindStyle {

QString symbol(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important: return u"star.fill"_s;
    case MarkerKind::task: return u"checklist"_s;
    case MarkerKind::decision: return u"checkmark.seal"_s;
    case MarkerKind::question: return u"questionmark.circle"_s;
    case MarkerKind::followUp: return u"arrow.uturn.forward"_s;
    case MarkerKind::note: return u"note.text"_s;
    }
    return u"note.text"_s;
}

QString colorToken(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important: return u"brass"_s;
    case MarkerKind::task: return u"ultramarine"_s;
    case MarkerKind::decision: return u"done"_s;
    case MarkerKind::question: return u"warning"_s;
    case MarkerKind::followUp: return u"accent"_s;
    case MarkerKind::note: return u"textSecondary"_s;
    }
    return u"textSecondary"_s;
}

} // namespace tessaro::MarkerKindStyle
