#include "export/tests/MeetingExportFixtures.h"

#include "store/Meeting.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace tessaro::testing {

namespace {

QUuid fixedID(int number)
{
    return QUuid(u"{00000000-0000-4000-8000-%1}"_s.arg(number, 12, 10, QLatin1Char('0')));
}

std::shared_ptr<TranscriptSegment> segment(int id, const QString& text, double start, Speaker speaker, qint64 index,
                                           const QString& translated = {})
{
    auto result = std::make_shared<TranscriptSegment>(fixedID(id), text, start, start + 4, speaker, index, false);
    result->translatedText = translated;
    return result;
}

std::shared_ptr<MeetingMarker> marker(int id, MarkerKind kind, double offset, std::optional<QString> note,
                                      MarkerSource source = MarkerSource::mac)
{
    return std::make_shared<MeetingMarker>(fixedID(id), kind, offset, std::move(note), source,
                                           QDateTime(QDate(2026, 3, 4), QTime(8, 0), QTimeZone::utc()));
}

} // namespace

std::shared_ptr<Meeting> deliverablesMeeting()
{
    const QTimeZone madrid("Europe/Madrid");
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 0), madrid);
    auto meeting = std::make_shared<Meeting>(fixedID(1), u"Launch review: Q3/web?"_s, start, start.addSecs(3725),
                                             MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en"_s,
                                             std::nullopt, false);
    meeting->aiModelRaw = u"mixed"_s;
    meeting->transcriptTranslationLanguage = u"es"_s;
    meeting->meSpeakerIndex = 3;
    meeting->setSpeakerNames({{1, u"Ana"_s}});
    meeting->calendarRef.set(std::make_shared<CalendarEventRef>(fixedID(2), u"event-1"_s, u"Work"_s,
                                                                QStringList{u"Calendar Guest"_s}, u"other"_s));

    meeting->summary.set(std::make_shared<Summary>(
        fixedID(3), u"The launch moves to July."_s,
        QStringList{u"[00:12] Budget approved [late]"_s, u"Press kit pending"_s}, false));
    meeting->insights.set(std::make_shared<MeetingInsights>(
        fixedID(4), QStringList{u"Who signs the contract?"_s}, QStringList{u"Supplier delay"_s}, QStringList{},
        QStringList{u"Launch first, polish later"_s}, QStringList{}, QStringList{u"The style guide"_s}, false));

    auto minutes = std::make_shared<Minutes>(fixedID(5), u"Launch review"_s, QStringList{u"Ana"_s, u"Luis"_s},
                                             QStringList{}, u"Book the room."_s);
    minutes->topicsStorage.assign(
        {std::make_shared<Topic>(fixedID(6), u"Press"_s, QStringList{u"Draft by Friday"_s}, 1),
         std::make_shared<Topic>(fixedID(7), u"Budget"_s, QStringList{u"120k approved"_s, u"Travel cut"_s}, 0),
         std::make_shared<Topic>(fixedID(8), u"Other business"_s, QStringList{}, 2)});
    meeting->minutes.set(minutes);

    meeting->decisionsStorage.append(std::make_shared<Decision>(fixedID(10), u"Ship in July"_s,
                                                                u"The supplier needs June"_s, u"Ana"_s));
    meeting->decisionsStorage.append(
        std::make_shared<Decision>(fixedID(11), u"Keep the price"_s, std::nullopt, std::nullopt));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
        fixedID(12), u"Send the offer"_s, u"Ana"_s, QDateTime(QDate(2026, 1, 5), QTime(12, 0), madrid),
        Priority::high, false));
    meeting->actionItemsStorage.append(
        std::make_shared<ActionItem>(fixedID(13), u"Book the room"_s, std::nullopt, std::nullopt, Priority::low, true));

    meeting->followUpsStorage.append(std::make_shared<FollowUp>(
        fixedID(14), u"Contract deadline"_s, QDateTime(QDate(2026, 3, 20), QTime(17, 0), madrid), std::nullopt,
        FollowUpKind::deadline, 1));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(
        fixedID(15), u"Next review"_s, QDateTime(QDate(2026, 3, 11), QTime(9, 30), madrid), u"Luis"_s,
        FollowUpKind::nextMeeting, 0));

    meeting->timelineStorage.append(std::make_shared<TimelineEntry>(fixedID(16), 600, u"Budget"_s,
                                                                    u"Numbers for Q3"_s, TimelineEntryKind::topic));
    meeting->timelineStorage.append(
        std::make_shared<TimelineEntry>(fixedID(17), 65, u"Opening"_s, std::nullopt, TimelineEntryKind::topic));
    auto explained = marker(18, MarkerKind::important, 30, std::nullopt);
    explained->explanationTitle = u"Launch date"_s;
    explained->explanationSaid = u"July works for everyone"_s;
    explained->explanationWhy = u"It unblocks the press kit"_s;
    meeting->markersStorage.append(explained);
    meeting->markersStorage.append(marker(19, MarkerKind::question, 700, u"Ask finance"_s));
    meeting->markersStorage.append(marker(20, MarkerKind::task, 800, std::nullopt));
    meeting->markersStorage.append(marker(21, MarkerKind::important, 900, u"Automatic"_s, MarkerSource::autoWatch));

    meeting->segmentsStorage.append(segment(30, u"Welcome everyone."_s, 2, Speaker::unknown, 1, u"Bienvenidos."_s));
    meeting->segmentsStorage.append(segment(31, u"Budget first."_s, 40, Speaker::unknown, 1));
    meeting->segmentsStorage.append(segment(32, u"Then the press."_s, 95, Speaker::unknown, 1, u"Luego la prensa."_s));
    meeting->segmentsStorage.append(segment(33, u"I agree."_s, 100, Speaker::unknown, 2));
    meeting->segmentsStorage.append(segment(34, u"   "_s, 104, Speaker::unknown, 2, u"Ignorado"_s));
    meeting->segmentsStorage.append(segment(35, u"Me too."_s, 110, Speaker::unknown, 3));
    meeting->segmentsStorage.append(segment(36, u"Back to budget."_s, 3700, Speaker::unknown, 1));
    return meeting;
}

MeetingTranslation spanishTranslation(const Meeting& meeting)
{
    MeetingTranslation translation;
    translation.targetLanguage = u"es-ES"_s;
    translation.meetingTitle = u"Revisión del lanzamiento"_s;
    translation.summary = MeetingTranslation::Summary{u"El lanzamiento pasa a julio."_s,
                                                      {u"[00:12] Presupuesto aprobado"_s}};
    translation.questions = {u"¿Quién firma el contrato?"_s};
    translation.risks = {};
    translation.keyIdeas = {u"Lanzar primero"_s};
    translation.toApply = {u"Revisar el guion"_s};
    translation.resources = {};
    translation.followUps = {{fixedID(15), u"Próxima revisión"_s}};
    translation.timeline = {{fixedID(16), u"Presupuesto"_s}};
    translation.timelineDetails = {{fixedID(16), u"Cifras del T3"_s}};
    translation.markers = {{fixedID(18), {u"Fecha de lanzamiento"_s, u"Julio va bien"_s, std::nullopt, std::nullopt}},
                           {fixedID(19), {std::nullopt, std::nullopt, std::nullopt, u"Preguntar a finanzas"_s}}};
    translation.minutes = MeetingTranslation::Minutes{
        u"Revisión"_s, {{fixedID(7), u"Presupuesto"_s, {u"120k aprobados"_s}}}, std::nullopt};
    translation.decisions = {{fixedID(10), u"Lanzar en julio"_s, std::nullopt}};
    translation.actionItems = {{fixedID(12), u"Enviar la oferta"_s, std::nullopt, std::nullopt, Priority::high}};
    translation.segments = {{fixedID(30), u"Bienvenidos a todos."_s}};
    (void)meeting;
    return translation;
}

std::shared_ptr<Meeting> longMeeting(int hours, int segments)
{
    auto meeting = deliverablesMeeting();
    meeting->endedAt = meeting->startedAt.addSecs(qint64(hours) * 3600);
    meeting->setSpeakerNames({{1, u"Ana"_s}, {2, u"Luis"_s}, {4, u"Marta"_s}});
    std::vector<std::shared_ptr<TranscriptSegment>> lines;
    const double step = hours * 3600.0 / std::max(segments, 1);
    static const QStringList sentences{
        u"We went through the numbers for the third quarter and they look better than expected."_s,
        u"The supplier confirmed the new dates, but we still need the signed contract."_s,
        u"Could we move the press review to next week so that legal has time to read it?"_s,
        u"I will send the summary to everyone after the meeting."_s,
    };
    for (int index = 0; index < segments; ++index) {
        // Speakers change every few lines, as in a real conversation.
        const qint64 speaker = (index / 3) % 4 + 1;
        auto line = std::make_shared<TranscriptSegment>(QUuid::createUuid(), sentences[index % sentences.size()],
                                                        index * step, index * step + step * 0.9, Speaker::unknown,
                                                        speaker, false);
        line->translatedText = u"Traducción de la línea %1."_s.arg(index + 1);
        lines.push_back(line);
    }
    meeting->segmentsStorage.assign(lines);
    for (int index = 0; index < 40; ++index) {
        meeting->actionItemsStorage.append(std::make_shared<ActionItem>(
            QUuid::createUuid(), u"Task number %1 from the long meeting"_s.arg(index + 1), u"Ana"_s, std::nullopt,
            Priority::medium, index % 2 == 0));
    }
    return meeting;
}

} // namespace tessaro::testing
