#include "meetings/list/MeetingListValues.h"

namespace tessaro {

using namespace Qt::StringLiterals;

QString searchFieldSymbol(MeetingSearchField field)
{
    switch (field) {
    case MeetingSearchField::title:
        return {};
    case MeetingSearchField::summary:
        return u"text.alignleft"_s;
    case MeetingSearchField::topic:
        return u"list.bullet"_s;
    case MeetingSearchField::decision:
        return u"hand.raised"_s;
    case MeetingSearchField::task:
        return u"checkmark.square"_s;
    case MeetingSearchField::transcript:
        return u"text.bubble"_s;
    case MeetingSearchField::document:
        return u"paperclip"_s;
    }
    return {};
}

} // namespace tessaro
