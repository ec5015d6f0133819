#include "Conversations.h"

using namespace Qt::StringLiterals;

namespace tessaro::testing {

std::vector<ConversationTurn> twoVoiceMeeting()
{
    return {
        {u"awb"_s, u"Good morning. Let us start with the budget for the second quarter, which came in a little "
                   u"above what we planned."_s, 0.5},
        {u"rms"_s, u"Most of that difference is travel. We sent four people to the trade fair in March, and the hotel "
                   u"prices were higher than last year."_s, 0.8},
        {u"awb"_s, u"Fine. Can we keep travel flat for the rest of the year and move the savings to testing and to the "
                   u"new build machines?"_s, 0.6},
        {u"rms"_s, u"I think so. I will ask the team leads to send their plans by Friday afternoon, and then we "
                   u"can compare."_s, 1.0},
        {u"awb"_s, u"Good. The next point is the release date, which is still set for the end of next month."_s, 0.7},
        {u"rms"_s, u"The main features are done. What remains is documentation, a round of testing on the older "
                   u"computers, and a few small fixes."_s, 0.5},
        {u"awb"_s, u"Then let us keep the date. Please write down the open issues so that nobody is surprised."_s, 0.9},
        {u"rms"_s, u"I will share the list tomorrow morning and book a short review for Tuesday at ten, in the large "
                   u"meeting room."_s, 0.6},
    };
}

std::vector<ConversationTurn> threeVoiceMeeting()
{
    return {
        {u"awb"_s, u"Welcome everyone. Today we look at the customer survey, the support queue and the office move."_s, 0.5},
        {u"rms"_s, u"The survey went out to two thousand customers, and almost a third of them answered within a week."_s, 0.8},
        {u"slt"_s, u"People like the new design, but many of them ask for faster search and for working offline."_s, 0.6},
        {u"awb"_s, u"Faster search should be possible this quarter. Offline work is a bigger project, and we need to "
                   u"plan it with the whole team before we promise anything."_s, 0.9},
        {u"rms"_s, u"The support queue grew after the outage last weekend, but it is back to normal since Wednesday."_s, 0.7},
        {u"slt"_s, u"We answered every ticket within a day, and we wrote a short article about what went wrong."_s, 0.5},
        {u"awb"_s, u"Thank you for that. Please link the article from the status page so that customers find it."_s, 1.0},
        {u"slt"_s, u"I will do that today. About the office move, the new rooms are ready from the first of next month."_s, 0.6},
        {u"rms"_s, u"The movers come on a Saturday, so nobody loses a working day. Please pack your desks on Friday."_s, 0.8},
        {u"awb"_s, u"Good. Let us meet again in two weeks and look at the search numbers first, then at the support "
                   u"queue, and last at the move."_s, 0.7},
        {u"slt"_s, u"Agreed. I will send the notes and the survey summary to everyone this afternoon."_s, 0.5},
        {u"rms"_s, u"One more thing: the new laptops arrive on Monday, and each of you will get an invitation to pick "
                   u"one up at the front desk."_s, 0.8},
        {u"awb"_s, u"Thank you all. That was a good meeting, and I look forward to the numbers in two weeks."_s, 0.6},
    };
}

} // namespace tessaro::testing
