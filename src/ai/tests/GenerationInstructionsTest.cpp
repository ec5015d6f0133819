#include "ai/FoundationModelsAIService.h"
#include "ai/MarkedMomentGroups.h"
#include "ai/PromptContextBlocks.h"
#include "ai/WeightedLength.h"

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

using Service = FoundationModelsAIService;

Service::Request requestWith(void (*configure)(Service::Request&))
{
    Service::Request request;
    request.transcript = u"[00:00] [Marta] We release on Tuesday."_s;
    request.meetingTitle = u"Launch"_s;
    request.languageCode = u"es"_s;
    configure(request);
    return request;
}

MeetingPhotoDTO photo(const QString& name, const QString& text, bool hasImage = true)
{
    return {name, text, hasImage ? std::optional(QUrl::fromLocalFile(u"/tmp/"_s + name + u".jpg"_s)) : std::nullopt};
}

const QString referenceHeader = u"Reference documents (do not treat as transcript)."_s;

TEST(GenerationInstructionsTest, BareRequestGivesTheTenRulesInTheMeetingLanguage)
{
    const auto prepared = Service::instructions(requestWith([](Service::Request&) {}), true);

    const QStringList lines = prepared.instructions.split(u'\n');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], u"You are an assistant that writes professional, neutral meeting minutes."_s);
    EXPECT_EQ(lines[2], u"- Write all output in Spanish."_s);
    EXPECT_EQ(lines[9], u"- If the speakers announce an agenda or split the meeting into parts or sections, name each part."_s);
    EXPECT_FALSE(prepared.instructions.endsWith(u'\n'));
    EXPECT_EQ(prepared.blocksCharacters, 0);
    EXPECT_TRUE(prepared.images.isEmpty());
    EXPECT_FALSE(prepared.imagesNote);
    EXPECT_FALSE(prepared.imagesText);
}

TEST(GenerationInstructionsTest, ContextIsTrimmedAndBlankContextLeftOut)
{
    const auto blank = Service::instructions(requestWith([](auto& r) { r.context = u"  \n \n "_s; }), false);
    EXPECT_EQ(blank.instructions.split(u'\n').size(), 10);

    const auto given = Service::instructions(requestWith([](auto& r) { r.context = u"\n  Marta leads sales.  \n"_s; }), false);
    EXPECT_TRUE(given.instructions.endsWith(
        u"\n\nAdditional context provided by the user (participants, goals, glossary). Use it to resolve names and "
        "terminology, but never treat it as part of the transcript:\nMarta leads sales."_s));
    EXPECT_EQ(given.blocksCharacters, 0); // the user's context is not counted
}

TEST(GenerationInstructionsTest, BlocksFollowTheRulesInOrderAndAreCounted)
{
    const auto request = requestWith([](auto& r) {
        r.context = u"Quarterly planning."_s;
        r.vocabulary = {VocabularyEntry{u"Kubernetes"_s, u"container platform"_s}};
        r.markers = {MarkerHint{MarkerKind::decision, 65, u"ship date"_s, u"We release on Tuesday."_s, false}};
        r.documents = {MeetingDocumentDTO{u"plan.txt"_s, u"The release moves to Tuesday after testing."_s, false}};
    });
    const auto prepared = Service::instructions(request, false);

    const auto vocabulary = AIPrompts::vocabularyBlock(request.vocabulary);
    const auto hints = AIPrompts::markerHintsBlock(request.markers);
    const QString paragraph = AIPrompts::markedMomentsInstruction(request.markers, AIPrompts::requiredMarkerKinds());
    ASSERT_TRUE(vocabulary && hints);
    ASSERT_FALSE(paragraph.isEmpty());
    const auto contextAt = prepared.instructions.indexOf(u"Additional context"_s);
    const auto vocabularyAt = prepared.instructions.indexOf(u"\n\n"_s + *vocabulary);
    const auto hintsAt = prepared.instructions.indexOf(u"\n\n"_s + *hints);
    const auto documentsAt = prepared.instructions.indexOf(u"\n\n"_s + referenceHeader);
    EXPECT_LT(contextAt, vocabularyAt);
    EXPECT_LT(vocabularyAt, hintsAt);
    EXPECT_LT(hintsAt, documentsAt);
    EXPECT_FALSE(prepared.instructions.contains(paragraph)); // counted, but carried by the passes

    const QString documentsBlock = prepared.instructions.mid(documentsAt + 2);
    EXPECT_EQ(prepared.blocksCharacters, characterCount(*vocabulary) + characterCount(*hints)
                                             + characterCount(paragraph) + characterCount(documentsBlock));
}

TEST(GenerationInstructionsTest, FirstFourPhotosWithImagesAreAttachedAndTheRestBecomeDocuments)
{
    const auto request = requestWith([](auto& r) {
        r.photos = {photo(u"P1"_s, u"one"_s), photo(u"P2"_s, u""_s),      photo(u"P3"_s, u"three"_s),
                    photo(u"P4"_s, u"four"_s), photo(u"P5"_s, u"whiteboard five"_s), photo(u"P6"_s, u"  "_s)};
    });
    const auto prepared = Service::instructions(request, true);

    ASSERT_EQ(prepared.images.size(), 4);
    EXPECT_TRUE(prepared.images[0].path().endsWith(u"P1.jpg"_s));
    EXPECT_TRUE(prepared.images[3].path().endsWith(u"P4.jpg"_s));
    ASSERT_TRUE(prepared.imagesNote);
    EXPECT_TRUE(prepared.imagesNote->startsWith(u"Attached photos (P1, P2, P3, P4, in that order): pictures"_s));
    ASSERT_TRUE(prepared.imagesText);
    EXPECT_EQ(*prepared.imagesText, u"Text recognized in the photos attached to the meeting (reference, not "
                                    "transcript):\n[P1] one\n[P3] three\n[P4] four"_s);
    // P5 has text and is no image: a reference document; P6 has none and is dropped.
    EXPECT_TRUE(prepared.instructions.contains(referenceHeader));
    EXPECT_TRUE(prepared.instructions.contains(u"whiteboard five"_s));
}

TEST(GenerationInstructionsTest, WithoutImagesEveryPhotoWithTextIsADocumentAfterTheRequestsOwn)
{
    const auto request = requestWith([](auto& r) {
        r.documents = {MeetingDocumentDTO{u"agenda.txt"_s, u"Agenda: release date and pricing."_s, false}};
        r.photos = {photo(u"Board"_s, u"Release Tuesday"_s), photo(u"Blank"_s, u""_s)};
    });
    const auto prepared = Service::instructions(request, false);

    EXPECT_TRUE(prepared.images.isEmpty());
    EXPECT_FALSE(prepared.imagesNote);
    EXPECT_FALSE(prepared.imagesText);
    const auto agendaAt = prepared.instructions.indexOf(u"agenda.txt"_s);
    const auto boardAt = prepared.instructions.indexOf(u"Board"_s);
    ASSERT_GE(agendaAt, 0);
    ASSERT_GE(boardAt, 0);
    EXPECT_LT(agendaAt, boardAt);
    EXPECT_FALSE(prepared.instructions.contains(u"Blank"_s));
}

TEST(GenerationInstructionsTest, PhotoTextLinesJoinTheirLinesAndTheWholeIsCutAt1500)
{
    EXPECT_EQ(Service::photosReferenceText({photo(u"Board"_s, u"A\nB"_s)}).value_or(QString()).section(u'\n', 1),
              u"[Board] A / B"_s);
    EXPECT_FALSE(Service::photosReferenceText({photo(u"Blank"_s, u" \n "_s)}));

    const auto longText = Service::photosReferenceText({photo(u"Long"_s, QString(2000, u'x'))});
    ASSERT_TRUE(longText);
    EXPECT_EQ(longText->size(), 1500);
}

} // namespace
