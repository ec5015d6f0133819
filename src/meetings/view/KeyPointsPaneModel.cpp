#include "meetings/view/KeyPointsPaneModel.h"

#include "meetings/view/MeetingDeliverableTabs.h"
#include "store/ClockText.h"
#include "store/MeetingKeyPoints.h"

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

QString markerSymbol(MarkerKind kind)
{
    switch (kind) {
    case MarkerKind::important:
        return u"star.fill"_s;
    case MarkerKind::task:
        return u"checklist"_s;
    case MarkerKind::decision:
        return u"checkmark.seal"_s;
    case MarkerKind::question:
        return u"questionmark.circle"_s;
    case MarkerKind::followUp:
        return u"arrow.uturn.forward"_s;
    case MarkerKind::note:
        return u"note.text"_s;
    }
    return {};
}

/// Collects the rows of the pane, section by section.
class PaneRows {
public:
    void header(const QString& section, const QString& title, const QString& symbol, const QString& tint)
    {
        add(u"header:"_s + section, u"header"_s, section, title, {}, false, symbol, tint);
    }

    void card(const QString& section, const QString& key, const QString& title,
              const std::optional<QString>& subtitle = std::nullopt)
    {
        add(section + u':' + key, u"card"_s, section, title, subtitle.value_or(QString()), subtitle.has_value(), {}, {});
    }

    void cards(const QString& section, const QStringList& texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            card(section, QString::number(i), texts[i]);
    }

    void notice(const QString& section, const QString& text)
    {
        add(u"notice:"_s + section, u"notice"_s, section, text, {}, false, {}, {});
    }

    void moment(const MarkerGroup& group, const MeetingTranslation* translation)
    {
        const MeetingMarker& lead = *group.lead;
        QStringList times;
        for (const auto& marker : group.markers)
            times.append(clockText(marker->offsetSeconds));
        QString said;
        QString why;
        if (lead.hasExplanation()) {
            said = (translation ? translation->markerSaid(lead) : lead.explanationSaid).value_or(QString());
            why = (translation ? translation->markerWhy(lead) : lead.explanationWhy).value_or(QString());
        }
        const QString section = u"markedMoments"_s;
        m_rows.push_back({section + u':' + lead.id.toString(QUuid::WithoutBraces),
                          {u"moment"_s, section, translation ? translation->markerTitle(lead) : lead.displayTitle(),
                           QString(), false, markerSymbol(lead.kind()), rawValue(lead.kind()), title(lead.kind()),
                           times.join(u" · "_s), said, why, lead.offsetSeconds, rawValue(lead.kind())}});
    }

    std::vector<KeyedRowsModel::Row> take() { return std::move(m_rows); }

private:
    void add(const QString& key, const QString& type, const QString& section, const QString& title,
             const QString& subtitle, bool hasSubtitle, const QString& symbol, const QString& tint)
    {
        m_rows.push_back({key, {type, section, title, subtitle, hasSubtitle, symbol, QString(), QString(), QString(),
                                QString(), QString(), 0.0, tint}});
    }

    std::vector<KeyedRowsModel::Row> m_rows;
};

} // namespace

KeyPointsPaneModel::KeyPointsPaneModel(MeetingDeliverableTabs& tabs)
    : KeyedRowsModel({"rowType", "section", "title", "subtitle", "hasSubtitle", "symbol", "kind", "kindTitle", "times",
                      "said", "why", "offsetSeconds", "tint"},
                     &tabs)
    , m_tabs(tabs)
{
}

void KeyPointsPaneModel::refresh()
{
    const MeetingKeyPoints points(*m_tabs.meeting());
    const MeetingTranslation* translation = m_tabs.translation();
    PaneRows rows;

    if (!points.decisions.empty()) {
        rows.header(u"decisions"_s, tr("Decisions"), u"checkmark.seal"_s, u"decision"_s);
        for (const auto& decision : points.decisions) {
            const auto* translated = translation ? translation->decision(decision->id) : nullptr;
            rows.card(u"decisions"_s, decision->id.toString(QUuid::WithoutBraces),
                      translated ? translated->statement : decision->statement, decision->owner);
        }
    }
    if (!points.pendingTasks.empty()) {
        rows.header(u"pendingTasks"_s, tr("Pending tasks"), u"checklist"_s, u"task"_s);
        for (const auto& task : points.pendingTasks) {
            const auto translated = translation ? translation->actionItemText(task->id) : std::nullopt;
            rows.card(u"pendingTasks"_s, task->id.toString(QUuid::WithoutBraces), translated.value_or(task->text),
                      task->assignee);
        }
    }
    // Open questions are decided on the meeting's own list and then show the translated one,
    // which may leave the header without cards.
    if (!points.openQuestions.isEmpty()) {
        rows.header(u"openQuestions"_s, tr("Open questions"), u"questionmark.circle"_s, u"question"_s);
        rows.cards(u"openQuestions"_s, translation ? translation->questions : points.openQuestions);
    }
    const auto listSection = [&](const QString& section, const QString& title, const QString& symbol,
                                 const QString& tint, const QStringList& own, const QStringList* translated) {
        const QStringList& shown = translation ? *translated : own;
        if (shown.isEmpty())
            return;
        rows.header(section, title, symbol, tint);
        rows.cards(section, shown);
    };
    listSection(u"keyIdeas"_s, tr("Key ideas"), u"lightbulb"_s, u"indigo"_s, points.keyIdeas,
                translation ? &translation->keyIdeas : nullptr);
    listSection(u"toApply"_s, tr("To apply"), u"hand.point.right"_s, u"decision"_s, points.toApply,
                translation ? &translation->toApply : nullptr);
    listSection(u"resources"_s, tr("Resources mentioned"), u"books.vertical"_s, u"task"_s, points.resources,
                translation ? &translation->resources : nullptr);
    if (!points.markedMoments.empty()) {
        rows.header(u"markedMoments"_s, tr("Marked moments"), u"star.fill"_s, u"important"_s);
        if (!m_tabs.isPlayable())
            rows.notice(u"markedMoments"_s, tr("The audio of this meeting is not on this device."));
        for (const auto& group : MarkerGroup::groups(points.markedMoments))
            rows.moment(group, translation);
    }

    setRows(rows.take());
    if (points.isEmpty() != m_isEmpty) {
        m_isEmpty = points.isEmpty();
        Q_EMIT emptyChanged();
    }
}

} // namespace tessaro
