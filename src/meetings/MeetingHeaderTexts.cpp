#include "meetings/MeetingHeaderTexts.h"

#include "store/ClockText.h"
#include "store/Meeting.h"

#include <QCoreApplication>

namespace tessaro {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MeetingHeader", text);
}

QString platformName(MeetingPlatform platform)
{
    switch (platform) {
    case MeetingPlatform::googleMeet:
        return tr("Google Meet");
    case MeetingPlatform::zoom:
        return tr("Zoom");
    case MeetingPlatform::teams:
        return tr("Microsoft Teams");
    case MeetingPlatform::other:
        return tr("Video call");
    }
    return {};
}

QString aiModelSymbol(AIProcessingModel model)
{
    switch (model) {
    case AIProcessingModel::onDevice:
        return QStringLiteral("cpu");
    case AIProcessingModel::privateCloudCompute:
        return QStringLiteral("lock.icloud");
    case AIProcessingModel::mixed:
        return QStringLiteral("arrow.triangle.merge");
    }
    return {};
}

// The language's name in the interface's language (English), or the identifier Qt does not know.
QString languageName(const QString& identifier)
{
    const QLocale language(identifier);
    if (language.language() == QLocale::C)
        return identifier;
    return QLocale::languageToString(language.language());
}

} // namespace

MeetingHeaderTexts meetingHeaderTexts(const Meeting& meeting, int redactedItems, const QLocale& locale)
{
    MeetingHeaderTexts texts;
    const bool inPerson = meeting.mode == MeetingMode::inPerson;
    texts.modeText = inPerson ? tr("In person") : tr("Video call");
    texts.modeSymbol = inPerson ? QStringLiteral("person.2") : QStringLiteral("video");
    if (const auto event = meeting.calendarRef.get()) {
        if (const auto platform = event->meetingPlatform())
            texts.platformText = platformName(*platform);
    }
    const QDateTime start = meeting.startedAt.toLocalTime();
    texts.startText = locale.toString(start.date(), u"d MMMM yyyy") + u", "
        + locale.toString(start.time(), QLocale::ShortFormat);
    if (const auto duration = meeting.duration())
        texts.durationText = clockText(*duration);
    if (const auto language = meeting.detectedLanguage())
        texts.detectedLanguageText = tr("Detected language: ") + languageName(*language);
    if (const auto model = meeting.aiModel()) {
        texts.aiModelText = displayName(*model);
        texts.aiModelSymbol = aiModelSymbol(*model);
    }
    if (redactedItems > 0) {
        //: The count of sensitive items hidden in a meeting's transcript and deliverables.
        texts.redactionText = QCoreApplication::translate("MeetingHeader", "%n sensitive data items hidden", nullptr,
                                                          redactedItems);
    }
    texts.participantsText = meetingParticipantsLine(meeting).value_or(QString());
    return texts;
}

std::optional<QString> meetingParticipantsLine(const Meeting& meeting)
{
    QStringList names;
    if (const auto minutes = meeting.minutes.get(); minutes && !minutes->participants.isEmpty())
        names = minutes->participants;
    else if (const auto event = meeting.calendarRef.get())
        names = event->attendees;
    if (names.isEmpty())
        return std::nullopt;
    return names.join(u" · ");
}

} // namespace tessaro
