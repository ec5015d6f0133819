#include "meetings/view/MeetingSpeakerActions.h"
#include "meetings/view/SpeakerSuggestionsModel.h"
#include "speakers/SpeakerRecognitionService.h"
#include "speakers/VoiceProfileStore.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime beforeRenames = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);

/// A stored meeting with speakers 1–3, the speaker-recognition service over a voice-profile
/// store in the test's folder, and the screen's speaker actions.
class SpeakerActionsTest : public testing::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        QSettings().clear();
        m_profiles = std::make_unique<VoiceProfileStore>(m_folder.filePath(u"VoiceProfiles"_s), nullptr,
                                                         [] { return QDateTime::currentDateTimeUtc(); });
        m_recognition = std::make_unique<SpeakerRecognitionService>(*m_profiles, *m_fileStore);
        m_meeting = std::make_shared<Meeting>();
        m_meeting->title = u"Weekly"_s;
        for (qint64 speaker : {1, 2, 3})
            m_meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(
                QUuid::createUuid(), u"Line"_s, double(speaker), speaker + 1.0, Speaker::unknown, speaker, false));
        m_meeting->updatedAt = beforeRenames;
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save());
        m_actions = std::make_unique<MeetingSpeakerActions>(m_meeting, store(), m_recognition.get());
    }

    /// Gives the meeting stored voiceprints for these speakers.
    void storeVoiceprints(std::initializer_list<qint64> speakers)
    {
        MeetingVoiceprints voiceprints{SpeakerEmbeddingKind::acoustic(1), {}};
        for (qint64 speaker : speakers) {
            std::vector<float> voice(11, 0.0f);
            voice[std::size_t(speaker)] = 1;
            voiceprints.speakers.emplace(speaker, voice);
        }
        ASSERT_TRUE(SpeakerRecognitionService::writeVoiceprints(voiceprints, m_meeting->id, *m_fileStore));
    }

    QStringList profileNames()
    {
        QStringList names;
        const auto profiles = m_profiles->loadProfiles();
        EXPECT_TRUE(profiles.has_value());
        for (const auto& profile : profiles.value_or(std::vector<VoiceProfile>{}))
            names.append(profile.name);
        return names;
    }

    /// The meeting as stored, read again from the file.
    std::shared_ptr<Meeting> storedMeeting()
    {
        reopen();
        return store().meeting(m_meeting->id).value();
    }

    void rename(int speaker, const QString& name)
    {
        m_actions->beginRenaming(speaker);
        m_actions->setSpeakerNameDraft(name);
        m_actions->saveSpeakerName();
    }

    std::unique_ptr<VoiceProfileStore> m_profiles;
    std::unique_ptr<SpeakerRecognitionService> m_recognition;
    std::shared_ptr<Meeting> m_meeting;
    std::unique_ptr<MeetingSpeakerActions> m_actions;
};

TEST_F(SpeakerActionsTest, Rename_StoresTheTrimmedNameAndTeachesTheVoice)
{
    // Given speaker 2 with a stored voiceprint
    storeVoiceprints({2});
    QSignalSpy failures(m_actions.get(), &MeetingSpeakerActions::actionFailed);

    // When the user names it with blanks around the name
    m_actions->beginRenaming(2);
    EXPECT_EQ(m_actions->speakerBeingRenamed(), 2);
    EXPECT_EQ(m_actions->nameFieldLabel(), u"Speaker 2"_s);
    m_actions->setSpeakerNameDraft(u"  Ana Ruiz "_s);
    m_actions->saveSpeakerName();

    // Then the alert closes, the trimmed name is stored and a profile carries it
    EXPECT_EQ(m_actions->speakerBeingRenamed(), 0);
    EXPECT_EQ(profileNames(), QStringList{u"Ana Ruiz"_s});
    EXPECT_EQ(failures.count(), 0);
    const auto stored = storedMeeting();
    EXPECT_EQ(stored->speakerNames().at(2), u"Ana Ruiz"_s);
    EXPECT_GT(stored->updatedAt, beforeRenames);
}

TEST_F(SpeakerActionsTest, Rename_WithoutAVoiceprintKeepsTheNameQuietly)
{
    QSignalSpy failures(m_actions.get(), &MeetingSpeakerActions::actionFailed);
    rename(3, u"Bea"_s);
    EXPECT_EQ(failures.count(), 0);
    EXPECT_TRUE(profileNames().isEmpty());
    EXPECT_EQ(storedMeeting()->speakerDisplayName(3), u"Bea"_s);
}

TEST_F(SpeakerActionsTest, Rename_ABlankNameRemovesTheNameButLeavesMeAndSuggestion)
{
    // Given speaker 2 named, the user, and with a pending suggestion
    m_meeting->setSpeakerNames({{2, u"Ana"_s}});
    m_meeting->set(&Meeting::meSpeakerIndex, qint64(2));
    m_meeting->setSpeakerSuggestions({{2, SpeakerSuggestion{QUuid::createUuid(), u"Eva"_s, 0.9}}});

    // When the name is saved blank
    m_actions->beginRenaming(2);
    EXPECT_EQ(m_actions->speakerNameDraft(), u"Ana"_s);
    m_actions->setSpeakerNameDraft(u"   "_s);
    m_actions->saveSpeakerName();

    // Then only the name goes; no profile is made
    const auto stored = storedMeeting();
    EXPECT_FALSE(stored->speakerNames().contains(2));
    EXPECT_EQ(stored->meSpeakerIndex, 2);
    EXPECT_TRUE(stored->speakerSuggestions().contains(2));
    EXPECT_GT(stored->updatedAt, beforeRenames);
    EXPECT_TRUE(profileNames().isEmpty());
}

TEST_F(SpeakerActionsTest, Rename_NamingTheUserOrASuggestedSpeakerClearsBoth)
{
    m_meeting->set(&Meeting::meSpeakerIndex, qint64(1));
    m_meeting->setSpeakerSuggestions({{1, SpeakerSuggestion{QUuid::createUuid(), u"Eva"_s, 0.9}}});

    rename(1, u"Carla"_s);

    const auto stored = storedMeeting();
    EXPECT_EQ(stored->meSpeakerIndex, 0);
    EXPECT_TRUE(stored->speakerSuggestions().empty());
}

TEST_F(SpeakerActionsTest, Cancel_ChangesNothing)
{
    m_actions->beginRenaming(2);
    m_actions->setSpeakerNameDraft(u"Ana"_s);
    m_actions->cancelRenaming();
    EXPECT_EQ(m_actions->speakerBeingRenamed(), 0);
    EXPECT_TRUE(m_meeting->speakerNames().empty());
    EXPECT_EQ(m_meeting->updatedAt, beforeRenames);
    EXPECT_FALSE(store().context().hasChanges());
}

TEST_F(SpeakerActionsTest, Suggestions_ConfirmNamesTheSpeakerRejectOnlyDropsTheRow)
{
    // Given suggestions for speakers 2 and 3, and one for a speaker no longer in the transcript
    storeVoiceprints({2});
    m_meeting->set(&Meeting::meSpeakerIndex, qint64(2));
    m_meeting->setSpeakerSuggestions({{2, SpeakerSuggestion{QUuid::createUuid(), u"Eva"_s, 0.9}},
                                      {3, SpeakerSuggestion{QUuid::createUuid(), u"Luis"_s, 0.8}},
                                      {9, SpeakerSuggestion{QUuid::createUuid(), u"Ghost"_s, 0.8}}});
    ASSERT_TRUE(store().save());
    SpeakerSuggestionsModel rows(m_meeting, store());
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.data(rows.index(0), SpeakerSuggestionsModel::QuestionRole).toString(), u"Is it Eva?"_s);
    EXPECT_EQ(rows.data(rows.index(0), SpeakerSuggestionsModel::SpeakerNameRole).toString(), u"You"_s);

    // When the user confirms speaker 2
    m_actions->confirmSuggestion(2);

    // Then speaker 2 is Eva (no longer the user), the voice is learnt and its row is gone
    EXPECT_EQ(m_meeting->speakerDisplayName(2), u"Eva"_s);
    EXPECT_EQ(m_meeting->meSpeakerIndex, 0);
    EXPECT_EQ(profileNames(), QStringList{u"Eva"_s});
    ASSERT_EQ(rows.rowCount(), 1);

    // When the user rejects speaker 3
    QSignalSpy banner(&rows, &SpeakerSuggestionsModel::hasSuggestionsChanged);
    m_actions->rejectSuggestion(3);

    // Then it stays unnamed, the profiles are unchanged and the banner has no row left
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_FALSE(rows.hasSuggestions());
    EXPECT_EQ(banner.count(), 1);
    const auto stored = storedMeeting();
    EXPECT_EQ(stored->speakerDisplayName(3), u"Speaker 3"_s);
    EXPECT_FALSE(stored->speakerSuggestions().contains(3));
    EXPECT_EQ(profileNames(), QStringList{u"Eva"_s});
}

TEST_F(SpeakerActionsTest, ThisIsMe_MarksTheSpeakerAndSavesEvenWithoutAVoiceprint)
{
    m_meeting->setSpeakerNames({{3, u"Ana"_s}});
    QSignalSpy failures(m_actions.get(), &MeetingSpeakerActions::actionFailed);

    m_actions->markAsMe(3);

    EXPECT_EQ(failures.count(), 0);
    const auto stored = storedMeeting();
    EXPECT_EQ(stored->meSpeakerIndex, 3);
    EXPECT_FALSE(stored->speakerNames().contains(3));
}

TEST_F(SpeakerActionsTest, Recognition_AFailureOtherThanAMissingVoiceIsReported)
{
    QSignalSpy failures(m_actions.get(), &MeetingSpeakerActions::actionFailed);
    m_actions->runSpeakerRecognition([](SpeakerRecognitionService&) -> std::expected<void, SpeakerRecognitionError> {
        return std::unexpected(SpeakerRecognitionError{SpeakerRecognitionError::Code::storeFailed, std::nullopt});
    });
    ASSERT_EQ(failures.count(), 1);
    EXPECT_FALSE(failures.at(0).at(0).toString().isEmpty());
}

} // namespace
} // namespace tessaro
