#include "meetings/view/MeetingCountsRow.h"

#include "store/Meeting.h"
#include "store/ModelContext.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace tessaro {

namespace {

// The plural forms of these counts are the marker kinds' ones.
QString counted(const char* text, std::size_t count)
{
    return QCoreApplication::translate("MarkerKind", text, nullptr, int(std::min<std::size_t>(count, INT_MAX)));
}

} // namespace

MeetingCountsRow::MeetingCountsRow(std::shared_ptr<Meeting> meeting, ModelContext& context, QObject* parent)
    : QObject(parent), m_meeting(std::move(meeting))
{
    connect(&context, &ModelContext::meetingChanged, this, [this](const QUuid& id) {
        if (id == m_meeting->id)
            Q_EMIT countsChanged();
    });
}

QString MeetingCountsRow::decisionsText() const
{
    //: %n is a count of decisions
    return counted(QT_TRANSLATE_NOOP("MarkerKind", "%n decisions"), m_meeting->decisions().size());
}

QString MeetingCountsRow::tasksText() const
{
    //: %n is a count of tasks
    return counted(QT_TRANSLATE_NOOP("MarkerKind", "%n tasks"), m_meeting->actionItems().size());
}

QString MeetingCountsRow::questionsText() const
{
    //: %n is a count of open questions
    return counted(QT_TRANSLATE_NOOP("MarkerKind", "%n questions"), std::size_t(m_meeting->openQuestions().size()));
}

} // namespace tessaro
