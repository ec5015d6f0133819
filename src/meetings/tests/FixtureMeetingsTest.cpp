// The shared fixture is what every screen test of the meetings stands on: what it promises must
// be in the file after the store is opened again.
#include "meetings/testing/FixtureStore.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

class FixtureMeetingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.isOpen()) << fixture.error().toStdString(); }

    /// The meeting as the store reads it back from the file.
    std::shared_ptr<Meeting> reread(const std::shared_ptr<Meeting>& meeting)
    {
        EXPECT_TRUE(fixture.reopen()) << fixture.error().toStdString();
        return find(meeting);
    }

    /// The meeting as the store holds it now.
    std::shared_ptr<Meeting> find(const std::shared_ptr<Meeting>& meeting)
    {
        EXPECT_NE(meeting, nullptr);
        if (!meeting)
            return nullptr;
        auto found = fixture.store().meeting(meeting->id);
        EXPECT_TRUE(found.has_value());
        return found.value_or(nullptr);
    }

    FixtureStore fixture;
};

TEST_F(FixtureMeetingsTest, ProcessedMeeting_IsStoredWithSpeakersDeliverablesAndMarkers)
{
    // Given / When
    const auto meeting = reread(fixture.meetings().addProcessedMeeting());
    ASSERT_NE(meeting, nullptr);

    // Then
    EXPECT_EQ(meeting->title, FixtureMeetings::processedTitle());
    EXPECT_EQ(meeting->status, MeetingStatus::ready);
    EXPECT_EQ(meeting->segments().size(), std::size_t(FixtureMeetings::processedSegmentCount));
    EXPECT_EQ(meeting->speakerIndices(), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(meeting->transcriptSpeakerName(FixtureSpeakers::you), u"You"_s);
    EXPECT_TRUE(meeting->showsSpeakerAsYou(FixtureSpeakers::you));
    EXPECT_EQ(meeting->transcriptSpeakerName(FixtureSpeakers::named), FixtureSpeakers::namedSpeakerName());
    EXPECT_EQ(meeting->transcriptSpeakerName(FixtureSpeakers::unnamed), u"Speaker 3"_s);
    EXPECT_TRUE(meeting->pendingSpeakerSuggestions().empty());

    EXPECT_TRUE(meeting->hasSummary());
    EXPECT_FALSE(meeting->isMinutesPending());
    ASSERT_TRUE(meeting->minutes);
    EXPECT_EQ(meeting->minutes->topics().size(), 4u);
    EXPECT_FALSE(meeting->actionItems().empty());
    EXPECT_TRUE(std::any_of(meeting->actionItems().begin(), meeting->actionItems().end(),
                            [](const auto& item) { return item->done; }));
    EXPECT_FALSE(meeting->decisions().empty());
    EXPECT_TRUE(meeting->hasInsights());
    EXPECT_FALSE(meeting->followUps().empty());
    EXPECT_FALSE(meeting->orderedKeyQuotes().empty());
    EXPECT_FALSE(meeting->timeline().empty());
    EXPECT_EQ(meeting->recordingsStorage.size(), 1u);

    ASSERT_EQ(meeting->documentsStorage.size(), 1u);
    const auto& document = meeting->documentsStorage.items().front();
    EXPECT_EQ(document->fileName, FixtureMeetings::documentName());
    EXPECT_TRUE(document->hasText());
    EXPECT_TRUE(QFile::exists(fixture.fileStore().absolutePath(document->relativePath.value_or(QString()))));
    ASSERT_EQ(meeting->photosStorage.size(), 1u);
    const auto& photo = meeting->photosStorage.items().front();
    EXPECT_TRUE(photo->hasText());
    EXPECT_FALSE(QImage(fixture.fileStore().absolutePath(photo->relativePath.value_or(QString()))).isNull());

    std::set<MarkerKind> kinds;
    int automatic = 0;
    for (const auto& marker : meeting->markers()) {
        kinds.insert(marker->kind());
        automatic += marker->isAutomatic() ? 1 : 0;
    }
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_EQ(automatic, 2);
    // The two automatic markers share their explanation and so make one group.
    EXPECT_EQ(MarkerGroup::groups(meeting->orderedMarkers()).size(), meeting->markers().size() - 1);
}

TEST_F(FixtureMeetingsTest, ProcessedMeeting_WithSuggestion_OffersTheNumberedSpeaker)
{
    const auto meeting = reread(fixture.meetings().addProcessedMeeting(true));
    ASSERT_NE(meeting, nullptr);

    const auto pending = meeting->pendingSpeakerSuggestions();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().first, FixtureSpeakers::unnamed);
}

TEST_F(FixtureMeetingsTest, Library_HoldsEachProcessingState)
{
    // Given / When
    const auto library = fixture.meetings().addLibrary();
    ASSERT_TRUE(fixture.reopen());
    const auto transcribing = find(library.transcribing);
    const auto pending = find(library.minutesPending);
    const auto failed = find(library.failed);
    ASSERT_TRUE(transcribing && pending && failed);

    // Then
    EXPECT_EQ(transcribing->status, MeetingStatus::processingTranscription);
    EXPECT_FALSE(transcribing->hasTranscript());

    EXPECT_TRUE(pending->isMinutesPending());
    EXPECT_TRUE(pending->errorDetailStorage.has_value());

    EXPECT_EQ(failed->status, MeetingStatus::failed);
    EXPECT_FALSE(failed->isMinutesPending());
    EXPECT_FALSE(failed->hasTranscript());
    EXPECT_TRUE(failed->failureReason.has_value());
    EXPECT_TRUE(failed->errorDetailStorage.has_value());

    auto list = fixture.store().fetchMeetingList();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 5u);
}

TEST_F(FixtureMeetingsTest, ThreeHourMeeting_HoldsThreeThousandSegments)
{
    const auto meeting = reread(fixture.meetings().addThreeHourMeeting());
    ASSERT_NE(meeting, nullptr);

    EXPECT_EQ(meeting->segments().size(), std::size_t(FixtureMeetings::longSegmentCount));
    EXPECT_DOUBLE_EQ(meeting->duration().value_or(0), 3 * 3600.0);
    EXPECT_TRUE(meeting->hasSummary());
}

} // namespace
} // namespace tessaro::testing
