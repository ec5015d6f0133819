#include "ai/AIPrompts.h"
#include "ai/internal/DeliverableStages.h"
#include "ai/internal/MeetingLanguage.h"
#include "ai/internal/MinutesPass.h"
#include "ai/internal/ResumablePass.h"
#include "ai/tests/FirstStagesFixture.h"
#include "ai/tests/doubles/AILogRecorder.h"

#include <qcoro/qcorotask.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

MinutesInputs inputsWith(QString prompt, QString title, RecordingKind kind = RecordingKind::workMeeting)
{
    MinutesInputs inputs;
    inputs.promptSet.minutes = std::move(prompt);
    inputs.meetingTitle = std::move(title);
    inputs.chapteredText = u"[00:00] [Marta] We release on Tuesday."_s;
    inputs.importantAndDecisionMarkers = u"\n\nThe user marked these moments."_s;
    inputs.kind = kind;
    return inputs;
}

struct MinutesPromptCase {
    const char* name;
    QString prompt;
    QString title;
    RecordingKind kind;
    QString expectedStart;
};

class MinutesPromptTest : public ::testing::TestWithParam<MinutesPromptCase> {};

TEST_P(MinutesPromptTest, Prompt_TitleInPlaceThenTranscriptMarkersAndKindNote)
{
    // Given
    const MinutesInputs inputs = inputsWith(GetParam().prompt, GetParam().title, GetParam().kind);

    // When
    const QString prompt = minutesPrompt(inputs, u"\n\nPHOTOS"_s);

    // Then
    EXPECT_EQ(prompt, GetParam().expectedStart + u"\n\nTranscript:\n"_s + inputs.chapteredText + u"\n\nPHOTOS"_s
                          + inputs.importantAndDecisionMarkers + AIPrompts::minutesKindNote(GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinutesPromptTest,
    ::testing::Values(
        MinutesPromptCase{"PlaceholderTwice", u"Minutes of \"{{TITLE}}\"; title: {{TITLE}}."_s, u"Launch"_s,
                          RecordingKind::workMeeting, u"Minutes of \"Launch\"; title: Launch."_s},
        MinutesPromptCase{"NoPlaceholder", u"Write the minutes."_s, u"Launch"_s, RecordingKind::interview,
                          u"Write the minutes."_s},
        MinutesPromptCase{"PlaceholderIsCaseSensitive", u"Minutes of {{title}}."_s, u"Launch"_s,
                          RecordingKind::oneOnOne, u"Minutes of {{title}}."_s},
        MinutesPromptCase{"TitleHoldingThePlaceholder", u"Minutes of {{TITLE}}."_s, u"A {{TITLE}} B"_s,
                          RecordingKind::workMeeting, u"Minutes of A {{TITLE}} B."_s},
        MinutesPromptCase{"Talk", u"Minutes of {{TITLE}}."_s, u"Keynote"_s, RecordingKind::talk,
                          u"Minutes of Keynote."_s},
        MinutesPromptCase{"Lecture", u"Minutes of {{TITLE}}."_s, u"Class"_s, RecordingKind::lecture,
                          u"Minutes of Class."_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinutesKindNoteTest, OnlyTalksAndLecturesAddANote)
{
    // Given / When / Then
    EXPECT_TRUE(AIPrompts::minutesKindNote(RecordingKind::workMeeting).isEmpty());
    EXPECT_TRUE(AIPrompts::minutesKindNote(RecordingKind::interview).isEmpty());
    EXPECT_TRUE(AIPrompts::minutesKindNote(RecordingKind::oneOnOne).isEmpty());
    EXPECT_FALSE(AIPrompts::minutesKindNote(RecordingKind::talk).isEmpty());
    EXPECT_FALSE(AIPrompts::minutesKindNote(RecordingKind::lecture).isEmpty());
}

MinutesDTO minutesWithTopics(std::vector<TopicDTO> topics)
{
    MinutesDTO minutes;
    minutes.title = u"Acta"_s;
    minutes.topics = std::move(topics);
    return minutes;
}

const MinutesDTO englishMinutes = minutesWithTopics(
    {{u"Release date"_s,
      {u"The payment provider integration needs two more days of testing before the release."_s,
       u"The team agreed to move the release of the billing page to next Tuesday."_s}},
     {u"Pricing"_s, {u"Marketing wants a discount of twenty percent while finance prefers fifteen percent."_s}}});
const MinutesDTO spanishMinutes = minutesWithTopics(
    {{u"Fecha de lanzamiento"_s,
      {u"La integración con el proveedor de pagos necesita dos días más de pruebas antes del lanzamiento."_s,
       u"El equipo acordó mover el lanzamiento de la página de facturación al próximo martes."_s}},
     {u"Precios"_s, {u"Marketing quiere un descuento del veinte por ciento y finanzas prefiere el quince."_s}}});

class MinutesPassTest : public FirstStagesTest {};

TEST_F(MinutesPassTest, MinutesInAnotherLanguage_AskedAgainWithTheReminderOnTheSameGenerator)
{
    // Given
    request.languageCode = u"es"_s;
    startRun();
    ScriptedDeliverableGenerator image;
    run->imageGenerator = &image;
    prepared.imagesNote = u"Attached photos (board.jpg)."_s;
    image.queue<Kind::minutes>(englishMinutes);
    image.queue<Kind::minutes>(spanishMinutes);

    // When
    ASSERT_TRUE(QCoro::waitFor(minutesStage(*run)).has_value());

    // Then
    ASSERT_EQ(image.calls().size(), 2u);
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(image.calls()[1].prompt, image.calls()[0].prompt + meetingLanguageReminder(u"es"_s));
    EXPECT_EQ(image.calls()[1].instructions, prepared.instructions);
    EXPECT_EQ(run->deliverables.minutes.topics[0].title, u"Fecha de lanzamiento"_s);
    EXPECT_TRUE(run->completedParts.contains(u"minutes"_s));
}

TEST_F(MinutesPassTest, MinutesInTheMeetingLanguage_OneRequest)
{
    // Given
    request.languageCode = u"es"_s;
    startRun();
    harness.device.queue<Kind::minutes>(spanishMinutes);

    // When
    ASSERT_TRUE(QCoro::waitFor(minutesStage(*run)).has_value());

    // Then
    ASSERT_EQ(harness.device.calls().size(), 1u);
    EXPECT_EQ(harness.device.calls()[0].prompt,
              minutesPrompt(MinutesInputs{nullptr, prepared, &harness.device, request.promptSet, run->chapteredText,
                                          request.meetingTitle, run->importantAndDecisionMarkers,
                                          RecordingKind::workMeeting, request.languageCode, {}},
                            QString()));
    EXPECT_EQ(run->stepsDone, 1);
}

TEST_F(MinutesPassTest, DegradedMinutes_TheMeetingTitleExactlyAndAFailure)
{
    // Given
    request.meetingTitle = u"  Billing page launch  "_s;
    useCheckpoint();
    startRun();
    harness.device.queue<Kind::minutes>(std::unexpected(failure(AIProcessingError::generationFailed(u"broken"_s))));

    // When
    ASSERT_TRUE(QCoro::waitFor(minutesStage(*run)).has_value());

    // Then
    EXPECT_EQ(run->deliverables.minutes.title, u"  Billing page launch  "_s);
    EXPECT_TRUE(run->deliverables.minutes.participants.isEmpty());
    EXPECT_FALSE(run->deliverables.minutes.notes.has_value());
    EXPECT_EQ(parts(run->failures), QStringList{u"minutes"_s});
    EXPECT_FALSE(run->completedParts.contains(u"minutes"_s));
    EXPECT_FALSE(storedPassOutput<MinutesDTO>(*run, u"minutes"_s).has_value());
}

TEST_F(MinutesPassTest, StoredMinutes_NoRequest)
{
    // Given
    useCheckpoint();
    startRun();
    storePassOutput(*run, spanishMinutes, u"minutes"_s);

    // When
    ASSERT_TRUE(QCoro::waitFor(minutesStage(*run)).has_value());

    // Then
    EXPECT_TRUE(harness.device.calls().empty());
    EXPECT_EQ(run->deliverables.minutes.topics.size(), 2u);
    EXPECT_TRUE(run->completedParts.contains(u"minutes"_s));
}

} // namespace
