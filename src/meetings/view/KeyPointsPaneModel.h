#pragma once

#include "meetings/view/KeyedRowsModel.h"

#include <QtQml/qqmlregistration.h>

namespace tessaro {

class MeetingDeliverableTabs;

/// The key points pane as one column of rows: each section's header followed by its cards, in
/// the order decisions, pending tasks, open questions, key ideas, to apply, resources mentioned
/// and marked moments. Built afresh from the meeting's key points whenever the meeting changes.
class KeyPointsPaneModel final : public KeyedRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the meeting detail screen")

    /// True when the meeting has no key points at all (decided on its own texts, never the translation).
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY emptyChanged)

public:
    /// Roles: rowType ("header", "card", "notice" or "moment"), section ("decisions",
    /// "pendingTasks", "openQuestions", "keyIdeas", "toApply", "resources", "markedMoments"),
    /// title, subtitle, hasSubtitle, symbol (of a header or a moment's kind), kind (a moment's raw
    /// kind), kindTitle, times (a moment's times joined with " · "), said and why (a moment's
    /// explanation; "" for none), offsetSeconds (where a moment's group starts), tint (the colour's
    /// name: "decision", "task", "question", "indigo", "important", "followUp" or "note").
    explicit KeyPointsPaneModel(MeetingDeliverableTabs& tabs);

    bool isEmpty() const { return m_isEmpty; }

    void refresh();

Q_SIGNALS:
    void emptyChanged();

private:
    MeetingDeliverableTabs& m_tabs;
    bool m_isEmpty = true;
};

} // namespace tessaro
