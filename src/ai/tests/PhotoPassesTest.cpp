#include "ai/AIPrompts.h"
#include "ai/internal/ActionItemsAndDecisionsRequests.h"
#include "ai/internal/MinutesPass.h"
#include "ai/internal/SummaryRequest.h"
#include "ai/tests/doubles/AILogRecorder.h"
#include "ai/tests/doubles/ScriptedDeliverableGenerator.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

// The photo passes: the photos go as images with their note when the run has an image
// generator, their recognized text replaces them when they overflow the context window, and
// nothing of them is sent otherwise. Each pass puts the photos' part in its own place.

namespace {

using Kind = ScriptedDeliverableGenerator::Kind;
using Prepared = FoundationModelsAIService::Prepared;
/// How a pass ended: none for a value, else why not.
using Outcome = std::optional<ModelRequestError>;

const QString transcript = u"[00:00] [Marta] We release on Tuesday."_s;
const QString note = u"Attached photos (whiteboard.jpg, in that order): pictures taken in the meeting."_s;
const QString recognized = u"Text recognized in the photos attached to the meeting (reference, not transcript):\n"
                           u"[whiteboard.jpg] Release: Tuesday"_s;
const PromptSet promptSet{u"Summarize."_s, u"Minutes of \"{{TITLE}}\"."_s, u"List action items."_s,
                          u"List decisions."_s};
const QString decisionMarkers = u"\n\nThe user marked these moments: [01:09] Decision"_s;

/// One photo pass: how to run it and the prompt it sends for a photos' part.
struct PhotoPass {
    const char* name;
    QString part;
    std::function<Outcome(const DeliverableGenerator* image, Prepared prepared, const DeliverableGenerator& plain)> run;
    std::function<QString(const QString& photoText)> prompt;
};

template <class T>
Outcome outcome(const std::expected<T, ModelRequestError>& result)
{
    return result ? Outcome() : Outcome(result.error());
}

const PhotoPass summaryPass{
    "Summary", u"summary"_s,
    [](const DeliverableGenerator* image, Prepared prepared, const DeliverableGenerator& plain) {
        return outcome(QCoro::waitFor(requestSummary(image, prepared, plain, promptSet, transcript,
                                                     RecordingKind::lecture, prepared.instructions)));
    },
    [](const QString& photoText) -> QString {
        return u"Summarize.\n\nTranscript:\n"_s + transcript + photoText
               + AIPrompts::presentationNote(RecordingKind::lecture);
    }};

const PhotoPass minutesPass{
    "Minutes", u"minutes"_s,
    [](const DeliverableGenerator* image, Prepared prepared, const DeliverableGenerator& plain) {
        MinutesInputs inputs{image,        prepared,        &plain, promptSet, transcript, u"Launch"_s,
                             decisionMarkers, RecordingKind::talk, u"en"_s, {}};
        return outcome(QCoro::waitFor(generateMinutes(inputs)));
    },
    [](const QString& photoText) -> QString {
        return u"Minutes of \"Launch\".\n\nTranscript:\n"_s + transcript + photoText + decisionMarkers
               + AIPrompts::minutesKindNote(RecordingKind::talk);
    }};

const PhotoPass actionItemsPass{
    "ActionItems", u"actionItems"_s,
    [](const DeliverableGenerator* image, Prepared prepared, const DeliverableGenerator& plain) {
        return outcome(QCoro::waitFor(actionItemsWithPhotoFallback(u"actionItems"_s, image, prepared, plain, promptSet,
                                                                   transcript, prepared.instructions)));
    },
    [](const QString& photoText) -> QString { return u"List action items.\n\nTranscript:\n"_s + transcript + photoText; }};

const PhotoPass decisionsPass{
    "Decisions", u"decisions"_s,
    [](const DeliverableGenerator* image, Prepared prepared, const DeliverableGenerator& plain) {
        return outcome(QCoro::waitFor(decisionsWithPhotoFallback(u"decisions"_s, image, prepared, plain, promptSet,
                                                                 transcript, decisionMarkers, prepared.instructions)));
    },
    [](const QString& photoText) -> QString {
        return u"List decisions.\n\nTranscript:\n"_s + transcript + photoText + decisionMarkers + decisionRule;
    }};

/// How one generator answers every photo pass's request: with a record, or with this failure.
void answerPhotoPasses(ScriptedDeliverableGenerator& generator, const std::optional<AIProcessingError>& error)
{
    if (!error)
        return;
    const ModelRequestError failure(*error);
    generator.answerAlways<Kind::summary>(std::unexpected(failure));
    generator.answerAlways<Kind::minutes>(std::unexpected(failure));
    generator.answerAlways<Kind::actionItems>(std::unexpected(failure));
    generator.answerAlways<Kind::decisions>(std::unexpected(failure));
}

struct PhotoScenario {
    const char* name;
    bool hasImageGenerator;
    std::optional<QString> imagesNote;
    std::optional<QString> imagesText;
    std::optional<AIProcessingError> imageFailure;
    std::optional<AIProcessingError> plainFailure;
    /// The photos' part of the request to the image generator, none when it is not asked.
    std::optional<QString> imagePhotoText;
    /// The photos' part of the request to the plain generator, none when it is not asked.
    std::optional<QString> plainPhotoText;
    std::optional<AIProcessingError::Case> failure;
    bool logsOverflow;
};

const auto overflow = AIProcessingError::contextOverflow();
const auto refused = AIProcessingError::generationFailed(u"refused"_s, AIFailureCause::contentRejected);

const PhotoScenario scenarios[] = {
    {"NoPhotos", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, u""_s, std::nullopt,
     false},
    {"RecognizedTextWithoutImages", false, note, recognized, std::nullopt, std::nullopt, std::nullopt, u""_s,
     std::nullopt, false},
    {"ImagesWithoutTheirNote", true, std::nullopt, recognized, std::nullopt, std::nullopt, std::nullopt, u""_s,
     std::nullopt, false},
    {"ImagesThatFit", true, note, recognized, std::nullopt, std::nullopt, u"\n\n"_s + note, std::nullopt, std::nullopt,
     false},
    {"ImagesOverflow_RecognizedTextInstead", true, note, recognized, overflow, std::nullopt, u"\n\n"_s + note,
     u"\n\n"_s + recognized, std::nullopt, true},
    {"ImagesOverflowWithoutText_NoPhotoPart", true, note, std::nullopt, overflow, std::nullopt, u"\n\n"_s + note,
     u""_s, std::nullopt, true},
    {"FallbackOverflowsToo_OverflowReturned", true, note, recognized, overflow, overflow, u"\n\n"_s + note,
     u"\n\n"_s + recognized, AIProcessingError::Case::contextOverflow, true},
    {"ImagesRefused_NoFallback", true, note, recognized, refused, std::nullopt, u"\n\n"_s + note, std::nullopt,
     AIProcessingError::Case::generationFailed, false},
    {"PlainRequestOverflows_NoSecondRequest", false, note, recognized, std::nullopt, overflow, std::nullopt, u""_s,
     AIProcessingError::Case::contextOverflow, false},
};

class PhotoPassTest : public ::testing::TestWithParam<std::tuple<PhotoPass, PhotoScenario>> {};

TEST_P(PhotoPassTest, Photos_AsImagesThenAsTheirTextWhenTheyDoNotFit)
{
    // Given
    const auto& [pass, scenario] = GetParam();
    ScriptedDeliverableGenerator image;
    ScriptedDeliverableGenerator plain;
    answerPhotoPasses(image, scenario.imageFailure);
    answerPhotoPasses(plain, scenario.plainFailure);
    Prepared prepared;
    prepared.instructions = u"Run instructions."_s;
    prepared.imagesNote = scenario.imagesNote;
    prepared.imagesText = scenario.imagesText;
    AILogRecorder log;

    // When
    const Outcome outcome = pass.run(scenario.hasImageGenerator ? &image : nullptr, prepared, plain);

    // Then
    QStringList imagePrompts;
    for (const auto& call : image.calls())
        imagePrompts.append(call.prompt);
    QStringList plainPrompts;
    for (const auto& call : plain.calls())
        plainPrompts.append(call.prompt);
    EXPECT_EQ(imagePrompts, scenario.imagePhotoText ? QStringList{pass.prompt(*scenario.imagePhotoText)} : QStringList());
    EXPECT_EQ(plainPrompts, scenario.plainPhotoText ? QStringList{pass.prompt(*scenario.plainPhotoText)} : QStringList());
    for (const auto& call : image.calls())
        EXPECT_EQ(call.instructions, prepared.instructions);
    for (const auto& call : plain.calls())
        EXPECT_EQ(call.instructions, prepared.instructions);
    if (scenario.failure) {
        ASSERT_TRUE(outcome.has_value());
        ASSERT_NE(processingError(*outcome), nullptr);
        EXPECT_EQ(processingError(*outcome)->errorCase, *scenario.failure);
    } else {
        EXPECT_FALSE(outcome.has_value());
    }
    const QString overflowLine =
        u"Entregable '%1': las fotos no entran en la ventana; se usa su texto reconocido."_s.arg(pass.part);
    EXPECT_EQ(log.texts().contains(overflowLine), scenario.logsOverflow);
}

INSTANTIATE_TEST_SUITE_P(Table, PhotoPassTest,
                         ::testing::Combine(::testing::Values(summaryPass, minutesPass, actionItemsPass, decisionsPass),
                                            ::testing::ValuesIn(scenarios)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(DecisionsRequestTest, NoDecisionMarkers_TheRuleFollowsTheTranscript)
{
    // Given
    ScriptedDeliverableGenerator generator;

    // When
    const auto decisions = QCoro::waitFor(decisionsWithPhotoFallback(u"decisions"_s, nullptr, Prepared{}, generator,
                                                                     promptSet, transcript, QString(), u"I"_s));

    // Then
    ASSERT_TRUE(decisions.has_value());
    ASSERT_EQ(generator.calls().size(), 1u);
    EXPECT_EQ(generator.calls()[0].prompt,
              u"List decisions.\n\nTranscript:\n"_s + transcript
                  + u"\n\nA decision is only something the participants explicitly agreed on or chose. A task someone "
                    u"will do is not a decision: never repeat an action item as a decision. Return an empty list if "
                    u"nothing was decided."_s);
}

} // namespace

