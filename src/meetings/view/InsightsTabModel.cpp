#include "meetings/view/InsightsTabModel.h"

#include "meetings/view/DeliverableText.h"
#include "meetings/view/MeetingDeliverableTabs.h"
#include "store/ClockText.h"
#include "store/Meeting.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString followUpSymbol(FollowUpKind kind)
{
    switch (kind) {
    case FollowUpKind::followUp:
        return u"arrow.uturn.forward"_s;
    case FollowUpKind::nextMeeting:
        return u"calendar.badge.clock"_s;
    case FollowUpKind::deadline:
        return u"flag"_s;
    }
    return {};
}

QString followUpDate(const FollowUp& followUp)
{
    if (!followUp.date)
        return {};
    return followUp.kind() == FollowUpKind::nextMeeting ? DeliverableText::dayMonthYearAndTime(*followUp.date)
                                                        : DeliverableText::dayAndMonth(*followUp.date);
}

} // namespace

FollowUpRowsModel::FollowUpRowsModel(QObject* parent)
    : KeyedRowsModel({"followUpID", "text", "kindName", "kindSymbol", "dateText", "owner", "hasOwner",
                      "addedToCalendar"},
                     parent)
{
}

KeyQuoteRowsModel::KeyQuoteRowsModel(QObject* parent)
    : KeyedRowsModel({"quoteID", "text", "speakerLabel", "timeText", "offsetSeconds", "isPlayable"}, parent)
{
}

InsightsTabModel::InsightsTabModel(MeetingDeliverableTabs& tabs)
    : QObject(&tabs)
    , m_tabs(tabs)
    , m_followUps(new FollowUpRowsModel(this))
    , m_keyQuotes(new KeyQuoteRowsModel(this))
{
}

void InsightsTabModel::addFollowUpToCalendar(const QString& followUpID)
{
    if (!m_tabs.canStartCalendarWrite())
        return;
    const QUuid id(followUpID);
    for (const auto& followUp : m_tabs.meeting()->followUps()) {
        if (followUp->id == id && followUp->date && !followUp->calendarEventIdentifier)
            Q_EMIT m_tabs.followUpCalendarRequested(id);
    }
}

void InsightsTabModel::refresh()
{
    const Meeting& meeting = *m_tabs.meeting();
    const MeetingTranslation* translation = m_tabs.translation();
    const auto insights = meeting.insights.get();

    m_questions = translation ? translation->questions : (insights ? insights->questions : QStringList());
    m_risks = translation ? translation->risks : (insights ? insights->risks : QStringList());
    m_peopleMentioned = insights ? DeliverableText::joinedNames(insights->peopleMentioned) : QString();

    std::vector<KeyedRowsModel::Row> followUps;
    for (const auto& followUp : meeting.orderedFollowUps()) {
        const auto translated = translation ? translation->followUpText(followUp->id) : std::nullopt;
        followUps.push_back({followUp->id.toString(QUuid::WithoutBraces),
                             {followUp->id.toString(QUuid::WithoutBraces), translated.value_or(followUp->text),
                              displayName(followUp->kind()), followUpSymbol(followUp->kind()), followUpDate(*followUp),
                              followUp->owner.value_or(QString()), followUp->owner.has_value(),
                              followUp->calendarEventIdentifier.has_value()}});
    }
    m_followUps->setRows(std::move(followUps));

    std::vector<KeyedRowsModel::Row> quotes;
    for (const auto& quote : meeting.orderedKeyQuotes()) {
        const QString id = quote->id.toString(QUuid::WithoutBraces);
        quotes.push_back({id,
                          {id, u"“%1”"_s.arg(quote->text), quote->speakerLabel.value_or(QString()),
                           quote->offsetSeconds ? clockText(*quote->offsetSeconds) : QString(),
                           quote->offsetSeconds.value_or(0), quote->offsetSeconds && m_tabs.isPlayable()}});
    }
    m_keyQuotes->setRows(std::move(quotes));
    Q_EMIT changed();
}

} // namespace tessaro
