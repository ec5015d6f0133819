#include "ai/PassOutputs.h"
#include "ai/tests/doubles/TemporaryCheckpointStore.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

namespace {

const QUuid kOutputsMeeting = QUuid::fromString(u"11111111-2222-4333-8444-555555555555"_s);
const QString kOutputsFingerprint = u"run fingerprint"_s;

class PassOutputsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_session = std::make_unique<MapReduceCheckpointSession>(kOutputsMeeting, u"transcript"_s, m_folder.store(),
                                                                 [] { return QDateTime::currentDateTimeUtc(); });
    }

    /// What a value reads back as after storing it under `name`.
    template <class T>
    std::optional<T> roundTrip(const T& value, const QString& name)
    {
        storePassOutput(value, name, kOutputsFingerprint, *m_session);
        return storedPassOutput<T>(name, kOutputsFingerprint, *m_session);
    }

    TemporaryCheckpointStore m_folder;
    std::unique_ptr<MapReduceCheckpointSession> m_session;
};

template <class T>
QByteArray jsonText(const T& value)
{
    return passOutputBytes(PassOutputCoding<T>::toJson(value));
}

TEST_F(PassOutputsTest, EveryOutputType_ReadsBackAsStored)
{
    const SummaryDTO summary{u"Short"_s, {u"[00:10] one"_s, u"[01:00] two"_s}};
    const MinutesDTO minutes{u"Weekly"_s, {u"Ana"_s}, {TopicDTO{u"Budget"_s, {u"approved"_s}}}, {}, u"ñ notes"_s};
    const std::vector<ActionItemDTO> actions{{u"Send"_s, u"Ana"_s, std::nullopt, Priority::high}};
    const std::vector<DecisionDTO> decisions{{u"Ship"_s, u"ready"_s, std::nullopt}};
    const InsightsDTO insights{{u"When?"_s}, {}, {u"Luis"_s}};
    const std::vector<FollowUpDTO> followUps{{u"Call"_s, u"Friday"_s, std::nullopt, FollowUpKind::deadline}};
    const TakeawaysDTO takeaways{{u"idea"_s}, {}, {u"book"_s}};
    const std::vector<KeyQuoteDTO> quotes{{u"«Hola»"_s, std::nullopt}};
    const std::vector<MarkedMomentExplanationDTO> moments{{{12.5, 40}, u"t"_s, u"s"_s, u"w"_s}};
    const std::vector<TimelineEntryDTO> timeline{{u"00:00"_s, u"Start"_s, TimelineEntryKind::topic, std::nullopt}};

    EXPECT_EQ(jsonText(*roundTrip(summary, u"summary"_s)), jsonText(summary));
    EXPECT_EQ(jsonText(*roundTrip(minutes, u"minutes"_s)), jsonText(minutes));
    EXPECT_EQ(jsonText(*roundTrip(actions, u"actionItems"_s)), jsonText(actions));
    EXPECT_EQ(jsonText(*roundTrip(decisions, u"decisions"_s)), jsonText(decisions));
    EXPECT_EQ(jsonText(*roundTrip(insights, u"insights"_s)), jsonText(insights));
    EXPECT_EQ(jsonText(*roundTrip(followUps, u"followUps"_s)), jsonText(followUps));
    EXPECT_EQ(roundTrip(takeaways, u"takeaways"_s), takeaways);
    EXPECT_EQ(jsonText(*roundTrip(quotes, u"quotes"_s)), jsonText(quotes));
    EXPECT_EQ(roundTrip(moments, u"markedMoments"_s), moments);
    EXPECT_EQ(jsonText(*roundTrip(timeline, u"timeline"_s)), jsonText(timeline));
    EXPECT_EQ(roundTrip(RecordingKind::lecture, u"recordingKind"_s), RecordingKind::lecture);
    EXPECT_EQ(roundTrip(std::optional<QString>(u"Budget review"_s), u"title"_s),
              std::optional<std::optional<QString>>(u"Budget review"_s));
}

TEST_F(PassOutputsTest, StoredValue_IsCompactJsonOfTheOutput)
{
    storePassOutput(RecordingKind::talk, u"recordingKind"_s, kOutputsFingerprint, *m_session);
    storePassOutput(std::vector<KeyQuoteDTO>{}, u"quotes"_s, kOutputsFingerprint, *m_session);

    EXPECT_EQ(m_session->storedOutput(checkpointKey(kOutputsFingerprint, u"recordingKind"_s)), QByteArray(R"("talk")"));
    EXPECT_EQ(m_session->storedOutput(checkpointKey(kOutputsFingerprint, u"quotes"_s)), QByteArray("[]"));
}

TEST_F(PassOutputsTest, AbsentTitle_IsStoredAsNullAndFoundAgain)
{
    storePassOutput(std::optional<QString>(), u"title"_s, kOutputsFingerprint, *m_session);

    EXPECT_EQ(m_session->storedOutput(checkpointKey(kOutputsFingerprint, u"title"_s)), QByteArray("null"));
    const auto found = storedPassOutput<std::optional<QString>>(u"title"_s, kOutputsFingerprint, *m_session);
    ASSERT_TRUE(found.has_value()) << "a found absent title keeps the title pass from asking again";
    EXPECT_FALSE(found->has_value());
}

TEST_F(PassOutputsTest, OtherFingerprintOrName_FindsNothing)
{
    storePassOutput(std::vector<TimelineEntryDTO>{}, u"timeline"_s, kOutputsFingerprint, *m_session);

    EXPECT_TRUE(storedPassOutput<std::vector<TimelineEntryDTO>>(u"timeline"_s, kOutputsFingerprint, *m_session));
    EXPECT_FALSE(storedPassOutput<std::vector<TimelineEntryDTO>>(u"timeline"_s, u"other run"_s, *m_session));
    EXPECT_FALSE(storedPassOutput<std::vector<TimelineEntryDTO>>(u"timeline.split 0-600"_s, kOutputsFingerprint, *m_session));
}

TEST_F(PassOutputsTest, DataThatNoLongerDecodes_ReadsAsNothing)
{
    storePassOutput(std::vector<ActionItemDTO>{{u"Send"_s, {}, {}, Priority::low}}, u"minutes"_s, kOutputsFingerprint,
                    *m_session);
    m_session->storeOutput(checkpointKey(kOutputsFingerprint, u"summary"_s), "{\"tldr\":");

    EXPECT_FALSE(storedPassOutput<MinutesDTO>(u"minutes"_s, kOutputsFingerprint, *m_session).has_value());
    EXPECT_FALSE(storedPassOutput<SummaryDTO>(u"summary"_s, kOutputsFingerprint, *m_session).has_value());
    EXPECT_FALSE(storedPassOutput<RecordingKind>(u"minutes"_s, kOutputsFingerprint, *m_session).has_value());
}

TEST_F(PassOutputsTest, StoringTwice_KeepsTheSecondAndCountsBoth)
{
    storePassOutput(std::optional<QString>(u"First"_s), u"title"_s, kOutputsFingerprint, *m_session);
    storePassOutput(std::optional<QString>(u"Second"_s), u"title"_s, kOutputsFingerprint, *m_session);

    EXPECT_EQ(storedPassOutput<std::optional<QString>>(u"title"_s, kOutputsFingerprint, *m_session),
              std::optional<std::optional<QString>>(u"Second"_s));
    EXPECT_EQ(m_session->progress().generated, 2);
}

} // namespace
