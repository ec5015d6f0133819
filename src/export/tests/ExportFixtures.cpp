#include "export/tests/ExportFixtures.h"

#include "store/Meeting.h"

#include <QFile>
#include <QTimeZone>

#include <ctime>

using namespace Qt::StringLiterals;

namespace tessaro::testing {

QLocale usEnglish()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

MinutesExportLabels englishLabels()
{
    return {u"Date"_s,      u"Duration"_s,     u"Participants"_s, u"Summary"_s,    u"Minutes"_s,
            u"Decisions"_s, u"Action items"_s, u"Notes"_s,        u"Transcript"_s, u"due"_s};
}

std::shared_ptr<Meeting> fixtureMeeting()
{
    const QTimeZone madrid("Europe/Madrid");
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 0), madrid);
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u"Q3 plan & budget"_s, start, start.addSecs(3900),
                                             MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en"_s,
                                             std::nullopt, false);
    meeting->transcriptTranslationLanguage = u"es"_s;
    meeting->setSpeakerNames({{1, u"Ana"_s}});

    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"We agreed the Q3 plan."_s,
                                                   QStringList{u"Budget approved"_s, u"Launch in July"_s}, false));
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Q3 plan"_s, QStringList{u"Ana"_s, u"Luis"_s},
                                             QStringList{u"Unused text decision"_s}, u"Book the room.\n\nAsk IT."_s);
    minutes->topicsStorage.assign({std::make_shared<Topic>(QUuid::createUuid(), u"Launch"_s,
                                                           QStringList{u"July 1"_s, u"Press <draft>"_s}, 1),
                                   std::make_shared<Topic>(QUuid::createUuid(), u"Budget"_s,
                                                           QStringList{u"120k"_s}, 0)});
    meeting->minutes.set(minutes);

    meeting->decisionsStorage.append(
        std::make_shared<Decision>(QUuid::createUuid(), u"Ship in July"_s, std::nullopt, std::nullopt));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Send the offer"_s, u"Ana"_s, QDateTime(QDate(2026, 1, 5), QTime(12, 0), madrid),
        Priority::high, false));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
        QUuid::createUuid(), u"Book the room"_s, std::nullopt, std::nullopt, Priority::low, true));

    auto first = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Let's start."_s, 2.7, 5, Speaker::me,
                                                     0, false);
    first->translatedText = u"Empecemos."_s;
    auto second = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u" The budget is fine. "_s, 65, 70,
                                                      Speaker::remote, 1, false);
    second->translatedText = u"  "_s;
    // Stored out of time order: the transcript sorts by start.
    meeting->segmentsStorage.append(second);
    meeting->segmentsStorage.append(first);
    return meeting;
}

QByteArray goldenFile(const QString& name, const QByteArray& actual)
{
    const QString path = QStringLiteral(TESSARO_EXPORT_TEST_DATA) % u"/"_s % name;
    if (qEnvironmentVariableIsSet("TESSARO_UPDATE_GOLDEN_FILES")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TimeZoneGuard::TimeZoneGuard(const char* zone)
    : m_previous(qgetenv("TZ"))
    , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    ::tzset();
}

TimeZoneGuard::~TimeZoneGuard()
{
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    ::tzset();
}

MinutesDocument UsEnglishWriterTest::titleAndDate()
{
    MinutesDocument document;
    document.title = u"Sync"_s;
    document.date = QDateTime(QDate(2026, 3, 4), QTime(8, 0), QTimeZone::utc());
    return document;
}

} // namespace tessaro::testing
