#include "memory/MeetingMemoryDocument.h"
#include "memory/MeetingSearchIndex.h"
#include "memory/tests/fixtures/MemoryLibraryFixture.h"
#include "store/Meeting.h"
#include "transcription/SearchTokens.h"

#include <gtest/gtest.h>

#include <thread>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::FiveMeetingLibrary;

const QDateTime kStart(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);

std::shared_ptr<Meeting> bareMeeting(const QString& title, std::optional<QString> language = std::nullopt)
{
    return std::make_shared<Meeting>(QUuid::createUuid(), title, kStart, std::nullopt, MeetingMode::inPerson,
                                     MeetingStatus::ready, std::nullopt, std::move(language), std::nullopt, false);
}

std::shared_ptr<Topic> topic(const QString& title, qint64 order)
{
    return std::make_shared<Topic>(QUuid::createUuid(), title, QStringList{}, order);
}

// Documents read from the five stored meetings.
class MeetingMemoryDocumentTest : public testing::MemoryLibraryFixture {};

TEST_F(MeetingMemoryDocumentTest, CopiesTheFactsOfAStoredMeeting)
{
    const auto meeting = this->meeting(FiveMeetingLibrary::budgetReview);
    ASSERT_TRUE(meeting);

    const MeetingMemoryDocument document = MeetingMemory::makeDocument(*meeting, {});

    EXPECT_EQ(document.id, FiveMeetingLibrary::budgetReview);
    EXPECT_EQ(document.title, u"Quarterly budget review"_s);
    EXPECT_EQ(document.date, QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(document.languageCode, u"en"_s);
    EXPECT_TRUE(document.isReady);
    EXPECT_EQ(document.tldr, u"Travel costs drop by a fifth next quarter."_s);
    EXPECT_EQ(document.bullets, (QStringList{u"Finance signs off on Friday."_s, u"—"_s, u"Marketing keeps its share."_s}));
    EXPECT_TRUE(document.topics.empty());
    // The decision records hide the minutes' decision texts entirely.
    EXPECT_EQ(document.decisions, QStringList{u"Freeze new hiring until June."_s});
    // A done task is listed but not counted as open.
    EXPECT_EQ(document.tasks, (QStringList{u"Send the revised invoice to Marta"_s, u"Book the offsite venue"_s}));
    EXPECT_EQ(document.openTaskCount, 1);
    EXPECT_EQ(document.people, (QStringList{u"Marta"_s, u"Luis"_s, u"Marta"_s}));
    ASSERT_EQ(document.passages.size(), 1u);
    EXPECT_EQ(document.passages[0].text, u"Let us open with the numbers. The kangaroo campaign overspent again."_s);
    EXPECT_EQ(document.passages[0].start, 0);
    EXPECT_TRUE(document.documentPassages.empty());
}

TEST_F(MeetingMemoryDocumentTest, TopicsInDisplayOrderAndMinutesDecisionsWithoutRecords)
{
    const auto meeting = this->meeting(FiveMeetingLibrary::roadmap);
    ASSERT_TRUE(meeting);

    const MeetingMemoryDocument document = MeetingMemory::makeDocument(*meeting, {});

    ASSERT_EQ(document.topics.size(), 2u);
    EXPECT_EQ(document.topics[0].title, u"Presupuesto de marketing"_s);
    EXPECT_EQ(document.topics[0].points, QStringList{u"Campaña de otoño"_s});
    EXPECT_EQ(document.topics[1].title, u"Migración a la nube"_s);
    EXPECT_EQ(document.decisions, QStringList{u"Contratar dos consultores externos"_s});
    EXPECT_EQ(document.languageCode, u"es"_s);
    EXPECT_EQ(document.tldr, QString());
    EXPECT_TRUE(document.bullets.empty());
}

TEST_F(MeetingMemoryDocumentTest, AttachedDocumentsAreReadAsPassages)
{
    const auto meeting = this->meeting(FiveMeetingLibrary::vendorCall);
    ASSERT_TRUE(meeting);

    const MeetingMemoryDocument document = MeetingMemory::makeDocument(*meeting, {});

    EXPECT_EQ(document.documentPassages, FiveMeetingLibrary::documentPassages(FiveMeetingLibrary::vendorCall));
    EXPECT_FALSE(this->meeting(FiveMeetingLibrary::hiring) == nullptr);
    EXPECT_FALSE(MeetingMemory::makeDocument(*this->meeting(FiveMeetingLibrary::hiring), {}).isReady);
}

TEST_F(MeetingMemoryDocumentTest, FactsReadOnTheContextThreadMakeTheSameDocumentOnAnother)
{
    for (const QUuid& id : FiveMeetingLibrary::ids()) {
        const auto meeting = this->meeting(id);
        ASSERT_TRUE(meeting);
        MeetingMemory::MeetingFacts facts = MeetingMemory::readMeeting(*meeting);

        // Plain values only cross to the other thread; the meeting stays on this one.
        MeetingMemoryDocument made;
        std::thread worker([&] { made = MeetingMemory::makeDocument(std::move(facts), {u"Orvanta"_s}); });
        worker.join();

        EXPECT_EQ(made, MeetingMemory::makeDocument(*meeting, {u"Orvanta"_s})) << id.toString().toStdString();
    }
}

TEST_F(MeetingMemoryDocumentTest, ReadingNeverWritesTheMeeting)
{
    const auto meeting = this->meeting(FiveMeetingLibrary::budgetReview);
    ASSERT_TRUE(meeting);
    const QDateTime updatedAt = meeting->updatedAt;

    MeetingMemory::makeDocument(*meeting, {u"Orvanta"_s});

    EXPECT_FALSE(store().context().hasChanges());
    EXPECT_EQ(meeting->updatedAt, updatedAt);
}

TEST(MeetingMemory_MakeDocument, BareMeetingGivesEmptyFieldsAndOnlyATitleUnit)
{
    const auto meeting = bareMeeting(u"Catch-up"_s, u"en"_s);

    const MeetingMemoryDocument document = MeetingMemory::makeDocument(*meeting, {});
    const MeetingMemory::SearchIndex index = MeetingMemory::makeSearchIndex(document);

    EXPECT_EQ(document.tldr, QString());
    EXPECT_TRUE(document.bullets.empty() && document.topics.empty() && document.decisions.empty());
    EXPECT_TRUE(document.tasks.empty() && document.people.empty() && document.passages.empty());
    EXPECT_EQ(document.openTaskCount, 0);
    ASSERT_EQ(index.units.size(), 1u);
    EXPECT_EQ(index.units[0], (MeetingMemory::SearchUnit{MeetingSearchField::title, u"Catch-up"_s,
                                                         {u"catch"_s, u"up"_s}, std::nullopt}));
}

TEST(MeetingMemory_MakeDocument, PunctuationTitleGivesNoUnit)
{
    const auto meeting = bareMeeting(u" ¿…? — !"_s, u"en"_s);
    EXPECT_TRUE(MeetingMemory::makeSearchIndex(MeetingMemory::makeDocument(*meeting, {})).units.empty());
}

struct LanguageRow {
    const char* name;
    std::optional<QString> language;
    std::optional<QString> code;
};

class MeetingMemoryLanguageTest : public ::testing::TestWithParam<LanguageRow> {};

TEST_P(MeetingMemoryLanguageTest, BaseCodeOrDetectionFromTheDigest)
{
    // A Spanish title and summary: detection finds Spanish where the meeting names no language.
    auto meeting = bareMeeting(u"Revisión del presupuesto anual con el equipo de finanzas"_s, GetParam().language);
    meeting->summary.set(std::make_shared<Summary>(
        QUuid::createUuid(), u"Acordamos reducir los gastos de viaje y contratar a dos personas nuevas."_s,
        QStringList{}, false));

    EXPECT_EQ(MeetingMemory::makeDocument(*meeting, {}).languageCode, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MeetingMemoryLanguageTest,
    ::testing::Values(LanguageRow{"regionWithDash", u"es-ES"_s, u"es"_s},
                      LanguageRow{"regionWithUnderscore", u"pt_BR"_s, u"pt"_s},
                      LanguageRow{"upperCase", u"EN"_s, u"en"_s},
                      LanguageRow{"emptyIsDetected", u""_s, u"es"_s},
                      LanguageRow{"onlySeparatorsIsDetected", u"-_-"_s, u"es"_s},
                      LanguageRow{"noneIsDetected", std::nullopt, u"es"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingMemory_MakeDocument, NothingToDetectGivesNoLanguage)
{
    EXPECT_FALSE(MeetingMemory::makeDocument(*bareMeeting(u"1234"_s), {}).languageCode);
}

TEST(MeetingMemory_MakeDocument, TopicsWithEqualOrderKeepTheirStoredOrder)
{
    auto meeting = bareMeeting(u"Planning"_s, u"en"_s);
    auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Planning"_s, QStringList{}, QStringList{},
                                             std::nullopt);
    for (const auto& [title, order] : {std::pair{u"C"_s, 2}, {u"A1"_s, 0}, {u"B"_s, 1}, {u"A2"_s, 0}})
        minutes->topicsStorage.append(topic(title, order));
    meeting->minutes.set(minutes);

    QStringList titles;
    for (const auto& topic : MeetingMemory::makeDocument(*meeting, {}).topics)
        titles.append(topic.title);

    EXPECT_EQ(titles, (QStringList{u"A1"_s, u"A2"_s, u"B"_s, u"C"_s}));
}

TEST(MeetingMemory_MakeDocument, VocabularyKeepsASegmentTheNoiseFilterWouldDrop)
{
    auto meeting = bareMeeting(u"Brand"_s, u"en"_s);
    meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
        QUuid::createUuid(), u"Orvanta Orvanta Orvanta Orvanta"_s, 3, 5, Speaker::me, 2, false));

    EXPECT_TRUE(MeetingMemory::makeDocument(*meeting, {}).passages.empty());
    const auto passages = MeetingMemory::makeDocument(*meeting, {u"Orvanta"_s}).passages;
    ASSERT_EQ(passages.size(), 1u);
    EXPECT_EQ(passages[0].start, 3);
}

TEST(MeetingMemory_MakeDocument, TranscriptSortedByStartIntoPassagesOfAtMost600Characters)
{
    auto meeting = bareMeeting(u"Long talk"_s, u"en"_s);
    // Ten different sentences of about 70 characters within 40 seconds, stored last first.
    const QStringList sentences{
        u"Clause one covers the delivery dates that the supplier promised in March."_s,
        u"Our lawyers want the penalty for late shipments raised to five percent."_s,
        u"Finance asked whether the payment terms could move from sixty to thirty days."_s,
        u"The warranty period stays at two years for every machine in the catalogue."_s,
        u"Support tickets must be answered within four hours on working days."_s,
        u"Spare parts are stocked in the Valencia warehouse and shipped overnight."_s,
        u"Training for the operators happens on site during the first week."_s,
        u"Price increases are capped at the yearly inflation figure plus one point."_s,
        u"Either side may end the contract with ninety days of written notice."_s,
        u"Disputes go to mediation in Madrid before anyone calls a court."_s,
    };
    for (qsizetype i = sentences.size() - 1; i >= 0; --i)
        meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
            QUuid::createUuid(), sentences.at(i), double(i) * 4, double(i) * 4 + 3, Speaker::remote, 0, false));

    const auto passages = MeetingMemory::makeDocument(*meeting, {}).passages;

    ASSERT_GE(passages.size(), 2u) << passages.at(0).text.toStdString();
    EXPECT_EQ(passages[0].start, 0);
    EXPECT_TRUE(passages[0].text.startsWith(sentences.first()));
    for (const auto& passage : passages)
        EXPECT_LE(passage.text.size(), MeetingMemory::passageCharacters);
    EXPECT_LT(passages[0].start, passages[1].start);
}

// The search index: unit order, skipped texts and times.
class MeetingSearchIndexTest : public testing::MemoryLibraryFixture {};

TEST_F(MeetingSearchIndexTest, UnitsInFieldOrderWithTimesOnlyForTheTranscript)
{
    const auto meeting = this->meeting(FiveMeetingLibrary::budgetReview);
    ASSERT_TRUE(meeting);
    const MeetingMemoryDocument document = MeetingMemory::makeDocument(*meeting, {});

    const MeetingMemory::SearchIndex index = MeetingMemory::makeSearchIndex(document);

    EXPECT_EQ(index.id, document.id);
    EXPECT_EQ(index.date, document.date);
    EXPECT_EQ(index.languageCode, u"en"_s);
    EXPECT_EQ(index.openTaskCount, 1);
    const std::vector<std::pair<MeetingSearchField, QString>> expected{
        {MeetingSearchField::title, u"Quarterly budget review"_s},
        {MeetingSearchField::summary, u"Travel costs drop by a fifth next quarter."_s},
        {MeetingSearchField::summary, u"Finance signs off on Friday."_s},
        // The bullet "—" has no tokens and gives no unit; the next bullet still does.
        {MeetingSearchField::summary, u"Marketing keeps its share."_s},
        {MeetingSearchField::decision, u"Freeze new hiring until June."_s},
        {MeetingSearchField::task, u"Send the revised invoice to Marta"_s},
        {MeetingSearchField::task, u"Book the offsite venue"_s},
        {MeetingSearchField::transcript, u"Let us open with the numbers. The kangaroo campaign overspent again."_s},
    };
    ASSERT_EQ(index.units.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& unit = index.units[i];
        EXPECT_EQ(unit.field, expected[i].first) << i;
        EXPECT_EQ(unit.text, expected[i].second) << i;
        EXPECT_EQ(unit.tokens, searchTokens(unit.text)) << i;
        EXPECT_EQ(unit.time, unit.field == MeetingSearchField::transcript ? std::optional(0.0) : std::nullopt) << i;
    }
}

TEST_F(MeetingSearchIndexTest, TopicTitleThenPointsAndDocumentsLast)
{
    const auto indexes = this->indexes();
    ASSERT_EQ(indexes.size(), 5u);

    QStringList roadmapTexts;
    for (const auto& unit : indexes[1].units)
        roadmapTexts.append(rawValue(unit.field) + u':' + unit.text);
    EXPECT_EQ(roadmapTexts, (QStringList{u"title:Planificación del roadmap"_s, u"topic:Presupuesto de marketing"_s,
                                         u"topic:Campaña de otoño"_s, u"topic:Migración a la nube"_s,
                                         u"topic:Primero el servicio de facturación"_s,
                                         u"decision:Contratar dos consultores externos"_s,
                                         u"transcript:Revisamos el calendario de lanzamientos."_s}));

    const auto& vendorUnits = indexes[4].units;
    ASSERT_FALSE(vendorUnits.empty());
    EXPECT_EQ(vendorUnits.back().field, MeetingSearchField::document);
    EXPECT_EQ(vendorUnits.back().text, u"The zeppelin clause covers delivery delays."_s);
    EXPECT_FALSE(vendorUnits.back().time);
    EXPECT_EQ(vendorUnits[vendorUnits.size() - 2].time, 30.0);
}

} // namespace
} // namespace tessaro
