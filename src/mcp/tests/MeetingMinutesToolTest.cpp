#include "mcp/tests/MeetingDocumentFixture.h"

#include "mcp/MCPError.h"
#include "store/Meeting.h"

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kReviewStart(QDate(2025, 3, 14), QTime(10, 5), Qt::UTC);
const QDateTime kDue(QDate(2025, 3, 20), QTime(9, 0), Qt::UTC);
const QDateTime kReview(QDate(2025, 4, 1), QTime(10, 0), Qt::UTC);

std::shared_ptr<Meeting> bareMeeting(const QString& title = u"   "_s)
{
    return std::make_shared<Meeting>(QUuid::createUuid(), title, kReviewStart, std::nullopt, MeetingMode::inPerson,
                                     MeetingStatus::processingTranscription, std::nullopt, std::nullopt, std::nullopt,
                                     false);
}

/// A meeting with minutes in Spanish and every section of the document, its records stored out
/// of their reading order.
std::shared_ptr<Meeting> richMeeting()
{
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), u" Budget review "_s, kReviewStart, kReviewStart.addSecs(2700),
                                             MeetingMode::videoCall, MeetingStatus::ready, std::nullopt, u"en-US"_s,
                                             std::nullopt, false);
    meeting->minutesLanguage = u"es"_s;
    meeting->segmentsStorage.append(
        std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"We start"_s, 5, 9, Speaker::remote, 0, false));
    meeting->segmentsStorage.append(
        std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hola"_s, 0, 4, Speaker::me, 0, false));
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"  Budget approved for Q3. "_s,
                                                   QStringList{u"Costs down 5%"_s, u"  "_s, u"Hiring paused"_s}, false));
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Minutes"_s,
                                             QStringList{u"Ana García"_s, u"Luis"_s},
                                             QStringList{u"Not listed: decision records win"_s},
                                             u" Bring the numbers. "_s);
    minutes->topicsStorage.assign(
        {std::make_shared<Topic>(QUuid::createUuid(), u"Hiring"_s, QStringList{u"Pause until July"_s}, 1),
         std::make_shared<Topic>(QUuid::createUuid(), u"Costs"_s, QStringList{u"Travel cut"_s, u" Cloud bill"_s}, 0)});
    meeting->minutes.set(minutes);
    meeting->decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Approve the Q3 budget"_s,
                                                                u"Costs are down"_s, u"Ana"_s));
    meeting->decisionsStorage.append(
        std::make_shared<Decision>(QUuid::createUuid(), u"Freeze hiring"_s, u" "_s, u"  "_s));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Write notes"_s,
                                                                    std::nullopt, std::nullopt, Priority::medium, true));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Book the room"_s,
                                                                    u" "_s, std::nullopt, Priority::low, false));
    meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Send the budget"_s,
                                                                    u" Luis "_s, kDue, Priority::high, false));
    meeting->markersStorage.append(std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::decision, 125.5,
                                                                   u"Budget vote"_s, MarkerSource::mac, kReviewStart));
    meeting->markersStorage.append(std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::question, 30,
                                                                   u" "_s, MarkerSource::autoWatch, kReviewStart));
    meeting->insights.set(std::make_shared<MeetingInsights>(
        QUuid::createUuid(), QStringList{u"Who owns travel?"_s, u"- [ ] Check the cloud bill"_s, u" "_s},
        QStringList{u" Late invoices"_s}, QStringList{}, QStringList{}, QStringList{}, QStringList{}, false));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"Review in April"_s, kReview,
                                                                u"Ana "_s, FollowUpKind::nextMeeting, 1));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"Send minutes"_s, std::nullopt,
                                                                std::nullopt, FollowUpKind::followUp, 0));
    meeting->timelineStorage.append(std::make_shared<TimelineEntry>(QUuid::createUuid(), 600, u"Costs"_s,
                                                                    std::nullopt, TimelineEntryKind::topic));
    meeting->timelineStorage.append(std::make_shared<TimelineEntry>(QUuid::createUuid(), 65.9, u"Opening"_s,
                                                                    std::nullopt, TimelineEntryKind::question));
    return meeting;
}

class MeetingMinutesTool : public MeetingDocumentFixture {};

TEST_F(MeetingMinutesTool, RichMeeting_WritesEverySectionInItsMinutesLanguage)
{
    // Given a meeting with minutes in Spanish and every section filled
    const auto meeting = richMeeting();
    add(meeting);
    const auto items = MCPMeetingLibrary::taskOrder(meeting->actionItems());

    // When an assistant asks for it
    const auto result = succeeded(library().meeting(JSONValue::object({{u"id"_s, upperID(meeting->id)}})));

    // Then the document lists each section in order with the Spanish labels, blank items dropped
    const QString expected = QStringList{
        u"# Budget review"_s,
        u"- id: `%1`"_s.arg(upperID(meeting->id)),
        u"- Fecha: %1 \u00B7 duración 45:00"_s.arg(MCPMeetingLibrary::displayDate(kReviewStart, u"es"_s, u"%1, %2"_s)),
        u"- Estado: Lista"_s,
        u"- Idiomas: transcripción en inglés, acta en español"_s,
        u"- Participantes: Ana García, Luis"_s,
        u"- Hablantes: You, Others"_s,
        u""_s,
        u"## Resumen"_s,
        u"Budget approved for Q3."_s,
        u""_s,
        u"## Puntos clave"_s,
        u"- Costs down 5%"_s,
        u"- Hiring paused"_s,
        u""_s,
        u"## Temas"_s,
        u"### Costs"_s,
        u"- Travel cut"_s,
        u"-  Cloud bill"_s,
        u"### Hiring"_s,
        u"- Pause until July"_s,
        u""_s,
        u"## Cronología"_s,
        u"- [01:05] Opening"_s,
        u"- [10:00] Costs"_s,
        u""_s,
        u"## Momentos marcados"_s,
        u"- [00:30] Pregunta (detectado automáticamente)"_s,
        u"- [02:05] Decisión: Budget vote"_s,
        u""_s,
        u"## Decisiones"_s,
        u"- Approve the Q3 budget \u2014 responsable: Ana (motivo: Costs are down)"_s,
        u"- Freeze hiring"_s,
        u""_s,
        u"## Tareas"_s,
        u"- [ ] Send the budget \u2014 responsable: Luis \u2014 vence: %1"_s.arg(
            MCPMeetingLibrary::displayDate(kDue, u"es"_s, u"%1, %2"_s)),
        u"- [ ] Book the room"_s,
        u"- [x] Write notes"_s,
        u""_s,
        u"## Preguntas abiertas"_s,
        u"- Who owns travel?"_s,
        u"- [ ] Check the cloud bill"_s,
        u""_s,
        u"## Riesgos"_s,
        u"- Late invoices"_s,
        u""_s,
        u"## Seguimientos"_s,
        u"- Send minutes (Seguimiento)"_s,
        u"- Review in April (Próxima reunión) \u2014 %1 \u2014 responsable: Ana"_s.arg(
            MCPMeetingLibrary::displayDate(kReview, u"es"_s, u"%1, %2"_s)),
        u""_s,
        u"## Notas"_s,
        u"Bring the numbers."_s,
    }.join(u'\n');
    EXPECT_EQ(result.text.toStdString(), expected.toStdString());
    EXPECT_FALSE(result.isError);

    // And the object holds the stored values, raw values and timestamps, never a label
    const QString meetingID = upperID(meeting->id);
    const QString expectedJSON =
        uR"({"decisions":[{"owner":"Ana","rationale":"Costs are down","statement":"Approve the Q3 budget"},)"
        uR"({"owner":null,"rationale":null,"statement":"Freeze hiring"}],)"
        uR"("duration":"45:00","durationSeconds":2700,"endedAt":"%2",)"
        uR"("followUps":[{"date":null,"kind":"followUp","owner":null,"text":"Send minutes"},)"
        uR"({"date":"%3","kind":"nextMeeting","owner":"Ana ","text":"Review in April"}],)"
        uR"("id":"%1","language":"en-US",)"
        uR"("markedMoments":[{"automatic":true,"kind":"question","note":null,"offsetSeconds":30.0,"time":"00:30"},)"
        uR"({"automatic":false,"kind":"decision","note":"Budget vote","offsetSeconds":125.5,"time":"02:05"}],)"
        uR"("minutesLanguage":"es","mode":"videoCall","notes":"Bring the numbers.",)"
        uR"("openQuestions":["Who owns travel?","- [ ] Check the cloud bill"," "],"openTaskCount":2,)"
        uR"("participants":["Ana García","Luis"],"risks":[" Late invoices"],"speakers":["You","Others"],)"
        uR"("startedAt":"%4","status":"ready",)"
        uR"("summary":{"keyPoints":["Costs down 5%","  ","Hiring paused"],"tldr":"Budget approved for Q3."},)"
        uR"("tasks":[{"assignee":"Luis","done":false,"dueDate":"%5","id":"%6","priority":"high","text":"Send the budget"},)"
        uR"({"assignee":null,"done":false,"dueDate":null,"id":"%7","priority":"low","text":"Book the room"},)"
        uR"({"assignee":null,"done":true,"dueDate":null,"id":"%8","priority":"medium","text":"Write notes"}],)"
        uR"("timeline":[{"kind":"question","label":"Opening","offsetSeconds":65.9,"time":"01:05"},)"
        uR"({"kind":"topic","label":"Costs","offsetSeconds":600.0,"time":"10:00"}],)"
        uR"("title":"Budget review","tldr":"Budget approved for Q3.",)"
        uR"("topics":[{"points":["Travel cut"," Cloud bill"],"title":"Costs"},{"points":["Pause until July"],"title":"Hiring"}]})"_s
            .arg(meetingID, MCPMeetingLibrary::isoTimestamp(kReviewStart.addSecs(2700)),
                 MCPMeetingLibrary::isoTimestamp(kReview), MCPMeetingLibrary::isoTimestamp(kReviewStart),
                 MCPMeetingLibrary::isoTimestamp(kDue), upperID(items[0]->id), upperID(items[1]->id),
                 upperID(items[2]->id));
    EXPECT_EQ(encoded(result).toStdString(), expectedJSON.toStdString());
}

TEST_F(MeetingMinutesTool, BareMeeting_GivesTheHeaderAndTheNotReadyNote)
{
    // Given a meeting with a blank title, no minutes language and nothing but its start
    const auto meeting = bareMeeting();
    add(meeting);

    // When an assistant asks for it
    const auto result = succeeded(library().meeting(JSONValue::object({{u"id"_s, upperID(meeting->id)}})));

    // Then the document has the English labels, the raw status and the not-ready note
    const QString expected = QStringList{
        u"# Untitled meeting"_s,
        u"- id: `%1`"_s.arg(upperID(meeting->id)),
        u"- Date: %1"_s.arg(MCPMeetingLibrary::displayDate(kReviewStart)),
        u"- Status: processingTranscription"_s,
        u""_s,
        u"The minutes of this meeting are not ready yet."_s,
    }.join(u'\n');
    EXPECT_EQ(result.text.toStdString(), expected.toStdString());

    // And the object has nulls and empty lists for everything missing
    const QString expectedJSON =
        uR"({"decisions":[],"duration":null,"durationSeconds":null,"endedAt":null,"followUps":[],)"
        uR"("id":"%1","language":null,"markedMoments":[],"minutesLanguage":null,"mode":"inPerson","notes":null,)"
        uR"("openQuestions":[],"openTaskCount":0,"participants":[],"risks":[],"speakers":[],)"
        uR"("startedAt":"%2","status":"processingTranscription","summary":{"keyPoints":[],"tldr":null},)"
        uR"("tasks":[],"timeline":[],"title":"Untitled meeting","tldr":null,"topics":[]})"_s.arg(
            upperID(meeting->id), MCPMeetingLibrary::isoTimestamp(kReviewStart));
    EXPECT_EQ(encoded(result).toStdString(), expectedJSON.toStdString());
}

struct LanguageCase {
    const char* name;
    std::optional<QString> minutesLanguage;
    QString statusLine;
    QString markerLine;
    QString followUpLine;
};

class MeetingMinutesLanguage : public MeetingDocumentFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MeetingMinutesLanguage, LabelsFollowTheMinutesLanguageThenEnglish)
{
    // Given a meeting held with the case's minutes language
    const auto& row = GetParam();
    auto meeting = bareMeeting(u"Weekly"_s);
    meeting->status = MeetingStatus::ready;
    meeting->minutesLanguage = row.minutesLanguage;
    meeting->markersStorage.append(std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::followUp, 3, u""_s,
                                                                   MarkerSource::mac, kReviewStart));
    meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), u"Call"_s, std::nullopt,
                                                                std::nullopt, FollowUpKind::nextMeeting, 0));
    add(meeting);

    // When an assistant asks for it
    const auto result = succeeded(library().meeting(JSONValue::object({{u"id"_s, upperID(meeting->id)}})));

    // Then status and kinds read as the case says
    const QStringList lines = result.text.split(u'\n');
    EXPECT_TRUE(lines.contains(row.statusLine)) << result.text.toStdString();
    EXPECT_TRUE(lines.contains(row.markerLine)) << result.text.toStdString();
    EXPECT_TRUE(lines.contains(row.followUpLine)) << result.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MeetingMinutesLanguage,
    ::testing::Values(
        LanguageCase{"NoMinutesLanguage_EnglishLabelsAndRawValues", std::nullopt, u"- Status: ready"_s,
                     u"- [00:03] followUp"_s, u"- Call (nextMeeting)"_s},
        LanguageCase{"English", u"en-GB"_s, u"- Status: Ready"_s, u"- [00:03] Follow-up"_s,
                     u"- Call (Next meeting)"_s},
        LanguageCase{"Spanish", u"es"_s, u"- Estado: Lista"_s, u"- [00:03] Seguimiento"_s,
                     u"- Call (Próxima reunión)"_s},
        LanguageCase{"SpanishOfMexico_UsesSpanish", u"es-MX"_s, u"- Estado: Lista"_s, u"- [00:03] Seguimiento"_s,
                     u"- Call (Próxima reunión)"_s},
        LanguageCase{"PortugueseOfBrazil_UsesPortuguese", u"pt-BR"_s, u"- Estado: Pronta"_s,
                     u"- [00:03] Acompanhamento"_s, u"- Call (Próxima reunião)"_s},
        LanguageCase{"WithoutLocalisation_EnglishLabelsOfStatusAndKinds", u"ja"_s, u"- Status: Ready"_s,
                     u"- [00:03] Follow-up"_s, u"- Call (Next meeting)"_s},
        LanguageCase{"WithoutLanguageCode_English", u"123"_s, u"- Status: Ready"_s, u"- [00:03] Follow-up"_s,
                     u"- Call (Next meeting)"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeetingMinutesTool, DecisionTexts_AreListedWithoutRecords)
{
    // Given minutes whose decisions are only texts, and a summary with a blank TL;DR but a key point
    auto meeting = bareMeeting(u"Sync"_s);
    meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u" "_s, QStringList{u"Point"_s}, false));
    meeting->minutes.set(std::make_shared<Minutes>(QUuid::createUuid(), u""_s, QStringList{},
                                                   QStringList{u"Ship in May"_s, u"Hire two"_s}, std::nullopt));
    add(meeting);

    // When an assistant asks for it
    const auto result = succeeded(library().meeting(JSONValue::object({{u"id"_s, upperID(meeting->id)}})));

    // Then the texts are the decisions, with no summary section and no not-ready note
    EXPECT_TRUE(result.text.endsWith(u"\n\n## Key points\n- Point\n\n## Decisions\n- Ship in May\n- Hire two"_s))
        << result.text.toStdString();
    EXPECT_FALSE(result.text.contains(u"## Summary"_s));
    const auto decisions = result.structured->member(u"decisions"_s);
    ASSERT_TRUE(decisions && decisions->arrayValue());
    EXPECT_EQ(*decisions, JSONValue::array({JSONValue::object({{u"statement"_s, u"Ship in May"_s},
                                                               {u"owner"_s, nullptr},
                                                               {u"rationale"_s, nullptr}}),
                                            JSONValue::object({{u"statement"_s, u"Hire two"_s},
                                                               {u"owner"_s, nullptr},
                                                               {u"rationale"_s, nullptr}})}));
}

TEST_F(MeetingMinutesTool, BlankTitleAndUnknownKinds_ReadAsTheirDefaults)
{
    // Given a meeting in Spanish with a blank title and records whose stored kinds are unknown
    auto meeting = bareMeeting(u" \n "_s);
    meeting->minutesLanguage = u"es"_s;
    meeting->endedAt = kReviewStart.addSecs(3600);
    auto marker = std::make_shared<MeetingMarker>(QUuid::createUuid(), MarkerKind::task, 3, std::nullopt,
                                                  MarkerSource::mac, kReviewStart);
    marker->kindRaw = u"bogus"_s;
    meeting->markersStorage.append(marker);
    auto entry = std::make_shared<TimelineEntry>(QUuid::createUuid(), 5, u"Start"_s, std::nullopt,
                                                 TimelineEntryKind::task);
    entry->kindRaw = u"bogus"_s;
    meeting->timelineStorage.append(entry);
    auto followUp = std::make_shared<FollowUp>(QUuid::createUuid(), u"Call"_s, std::nullopt, std::nullopt,
                                               FollowUpKind::deadline, 0);
    followUp->kindRaw = u"bogus"_s;
    meeting->followUpsStorage.append(followUp);
    add(meeting);

    // When an assistant asks for it
    const auto result = succeeded(library().meeting(JSONValue::object({{u"id"_s, upperID(meeting->id)}})));

    // Then the heading has the localised untitled label while the object keeps the fixed title
    const QStringList lines = result.text.split(u'\n');
    EXPECT_EQ(lines.value(0), u"# Reunión sin título"_s);
    EXPECT_EQ(member(result, u"title"_s), JSONValue(u"Untitled meeting"_s));
    // And a whole hour reads 1:00:00
    EXPECT_TRUE(lines.value(2).endsWith(u" \u00B7 duración 1:00:00"_s)) << lines.value(2).toStdString();
    // And the unknown kinds read as a note, a topic and a follow-up
    EXPECT_TRUE(lines.contains(u"- [00:03] Nota"_s)) << result.text.toStdString();
    EXPECT_TRUE(lines.contains(u"- Call (Seguimiento)"_s)) << result.text.toStdString();
    EXPECT_EQ(member(result, u"markedMoments"_s).arrayValue()->front().member(u"kind"_s), JSONValue(u"note"_s));
    EXPECT_EQ(member(result, u"timeline"_s).arrayValue()->front().member(u"kind"_s), JSONValue(u"topic"_s));
    EXPECT_EQ(member(result, u"followUps"_s).arrayValue()->front().member(u"kind"_s), JSONValue(u"followUp"_s));
}

struct FailureCase {
    const char* name;
    JSONValue arguments;
    std::optional<MCPError> argumentError; ///< none: the meeting is not found
};

class MeetingMinutesFailure : public MeetingDocumentFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MeetingMinutesFailure, FailsWithTheArgumentErrorOrTheNotFoundText)
{
    // Given a library with one meeting
    add(bareMeeting(u"Other"_s));

    // When an assistant asks with the case's arguments, to both tools that look a meeting up
    const auto& row = GetParam();
    for (const auto& result : {library().meeting(row.arguments), library().transcript(row.arguments)}) {
        // Then the call fails as the case says
        ASSERT_FALSE(result.has_value());
        if (row.argumentError) {
            ASSERT_TRUE(std::holds_alternative<MCPError>(result.error()));
            EXPECT_EQ(std::get<MCPError>(result.error()), *row.argumentError);
        } else {
            ASSERT_TRUE(std::holds_alternative<MCPToolFailure>(result.error()));
            EXPECT_EQ(std::get<MCPToolFailure>(result.error()).message,
                      u"No meeting has the id 5C0FFEE0-0000-4000-8000-00000000ABCD."_s);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MeetingMinutesFailure,
    ::testing::Values(
        FailureCase{"UnknownMeeting_InLowerCase", JSONValue::object({{u"id"_s, u"5c0ffee0-0000-4000-8000-00000000abcd"_s}}),
                    std::nullopt},
        FailureCase{"UnknownMeeting_BadOffsetNotReadFirst",
                    JSONValue::object({{u"id"_s, u"5C0FFEE0-0000-4000-8000-00000000ABCD"_s}, {u"offset"_s, u"x"_s}}),
                    std::nullopt},
        FailureCase{"NotAUUID", JSONValue::object({{u"id"_s, u"abc"_s}}),
                    MCPError::invalidArgument(u"id must be a meeting UUID"_s)},
        FailureCase{"Missing", JSONValue::object({}), MCPError::invalidArgument(u"Missing required argument: id"_s)},
        FailureCase{"ANumber", JSONValue::object({{u"id"_s, 7}}), MCPError::invalidArgument(u"id must be a string"_s)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaro::testing
