#include "KeywordConversation.h"

using namespace Qt::StringLiterals;

namespace tessaro::testing {

QStringList conversationKeywords()
{
    return {u"budget"_s, u"release"_s, u"survey"_s, u"schedule"_s};
}

std::vector<ConversationTurn> keywordConversation()
{
    return {
        {u"awb"_s, u"Good morning everyone. The first point today is the budget for the next quarter, which is a "
                   u"little higher than we planned."_s, 0.5},
        {u"rms"_s, u"Most of the difference is travel. I think the budget can stay as it is if we move the "
                   u"training to the autumn."_s, 0.8},
        {u"awb"_s, u"Fine. The second point is the release. The new version should be ready at the end of next "
                   u"month."_s, 0.6},
        {u"rms"_s, u"The release notes are written, and the testing on older computers starts on Monday."_s, 0.9},
        {u"awb"_s, u"Good. We also sent a survey to our customers last week, and many of them answered."_s, 0.7},
        {u"rms"_s, u"The survey says that people want faster search. I will share the numbers with the team "
                   u"tomorrow."_s, 0.5},
        {u"awb"_s, u"Then let us look at the schedule. Can we meet again on Tuesday morning at ten?"_s, 0.8},
        {u"rms"_s, u"Yes. I will put the schedule in the calendar and send everyone an invitation today."_s, 0.6},
    };
}

} // namespace tessaro::testing
