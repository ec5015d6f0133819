#include "memory/MeetingSearchField.h"

#include <QCoreApplication>

namespace tessaro {

QString displayTitle(MeetingSearchField field)
{
    switch (field) {
    case MeetingSearchField::title:
        return QCoreApplication::translate("MeetingSearchField", "Title");
    case MeetingSearchField::summary:
        return QCoreApplication::translate("MeetingSearchField", "Summary");
    case MeetingSearchField::topic:
        return QCoreApplication::translate("MeetingSearchField", "Topic");
    case MeetingSearchField::decision:
        return QCoreApplication::translate("MeetingSearchField", "Decision");
    case MeetingSearchField::task:
        return QCoreApplication::translate("MeetingSearchField", "Task");
    case MeetingSearchField::transcript:
        return QCoreApplication::translate("MeetingSearchField", "Transcript");
    case MeetingSearchField::document:
        return QCoreApplication::translate("MeetingSearchField", "Document");
    }
    return {};
}

double weight(MeetingSearchField field)
{
    switch (field) {
    case MeetingSearchField::title:
        return 3.0;
    case MeetingSearchField::topic:
    case MeetingSearchField::decision:
        return 2.0;
    case MeetingSearchField::summary:
    case MeetingSearchField::task:
        return 1.5;
    case MeetingSearchField::transcript:
    case MeetingSearchField::document:
        return 1.0;
    }
    return 0;
}

int precedence(MeetingSearchField field)
{
    switch (field) {
    case MeetingSearchField::title:
        return 1;
    case MeetingSearchField::topic:
    case MeetingSearchField::decision:
        return 2;
    case MeetingSearchField::summary:
    case MeetingSearchField::task:
        return 3;
    case MeetingSearchField::transcript:
        return 4;
    case MeetingSearchField::document:
        return 5;
    }
    return 5;
}

} // namespace tessaro
