#include "recording/tests/LiveSessionFixture.h"
#include "recording/tests/doubles/ScriptedSpeakerPrompts.h"
#include "recording/view/LiveRecordingScreenModel.h"
#include "recording/view/RecordingPromptOverlayModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

class RecordingPromptOverlayModelTest : public testing::LiveSessionFixture {
protected:
    void SetUp() override
    {
        LiveSessionFixture::SetUp();
        session = makeSession(MeetingMode::videoCall);
        overlay = std::make_unique<RecordingPromptOverlayModel>(*session);
    }

    std::unique_ptr<RecordingViewModel> session;
    std::unique_ptr<RecordingPromptOverlayModel> overlay;
    testing::ScriptedSpeakerPrompts prompts;
};

TEST_F(RecordingPromptOverlayModelTest, Card_FollowsThePendingQuestion)
{
    // Given a session without live speaker tracking
    QSignalSpy changed(overlay.get(), &RecordingPromptOverlayModel::promptChanged);

    // Then nothing is shown
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(overlay->speakerID(), -1);

    // When tracking attaches without a question, then asks about speaker 2
    session->setLiveSpeakers(&prompts, &prompts);
    EXPECT_FALSE(overlay->shown());
    prompts.ask(SpeakerPrompt{2, u"Speaker 2"_s});

    // Then the card shows that speaker
    EXPECT_TRUE(overlay->shown());
    EXPECT_EQ(overlay->speakerLabel(), u"Speaker 2"_s);
    EXPECT_EQ(overlay->speakerID(), 2);

    // When a new question replaces it, then the question is withdrawn
    prompts.ask(SpeakerPrompt{3, u"Speaker 3"_s});
    EXPECT_EQ(overlay->speakerID(), 3);
    prompts.ask(std::nullopt);
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(overlay->speakerLabel(), QString());
    EXPECT_GE(changed.count(), 4);
}

TEST_F(RecordingPromptOverlayModelTest, Card_HidesWhenTrackingEnds)
{
    // Given a pending question
    session->setLiveSpeakers(&prompts, &prompts);
    prompts.ask(SpeakerPrompt{1, u"Speaker 1"_s});
    ASSERT_TRUE(overlay->shown());

    // When tracking detaches from the session
    session->setLiveSpeakers(nullptr, nullptr);

    // Then the card goes, and later questions of the old source are not followed
    EXPECT_FALSE(overlay->shown());
    QSignalSpy changed(overlay.get(), &RecordingPromptOverlayModel::promptChanged);
    prompts.ask(SpeakerPrompt{4, u"Speaker 4"_s});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(overlay->shown());
}

TEST_F(RecordingPromptOverlayModelTest, Answer_NamesTheSpeakerTrimmedAndIgnoresBlankNames)
{
    // Given a pending question
    session->setLiveSpeakers(&prompts, &prompts);
    prompts.ask(SpeakerPrompt{2, u"Speaker 2"_s});

    // When the user saves a blank name, then nothing is answered
    overlay->answer(u"   "_s);
    EXPECT_TRUE(prompts.answers.isEmpty());
    EXPECT_TRUE(overlay->shown());

    // When the user saves a name with spaces around it
    overlay->answer(u"  Ana Ruiz \n"_s);

    // Then the speaker is named without them and the card goes
    EXPECT_EQ(prompts.answers, QStringList{u"Ana Ruiz"_s});
    EXPECT_FALSE(overlay->shown());

    // And answering again without a question does nothing
    overlay->answer(u"Luis"_s);
    EXPECT_EQ(prompts.answers.size(), 1);
}

TEST_F(RecordingPromptOverlayModelTest, Dismiss_LeavesTheSpeakerUnnamedOnlyWhileAsked)
{
    // Given no question, dismissing does nothing
    session->setLiveSpeakers(&prompts, &prompts);
    overlay->dismiss();
    EXPECT_EQ(prompts.dismissals, 0);

    // When a question is pending and the user chooses "Not now"
    prompts.ask(SpeakerPrompt{5, u"Speaker 5"_s});
    overlay->dismiss();

    // Then it is dismissed once and the card goes
    EXPECT_EQ(prompts.dismissals, 1);
    EXPECT_FALSE(overlay->shown());
}

TEST_F(RecordingPromptOverlayModelTest, ApplicationActivity_MovesTheQuestionBetweenWindowAndNotification)
{
    struct Case {
        const char* name;
        bool appActive;
        int withdrawals;
        int notifyRequests;
    };
    for (const Case& c : {Case{"active withdraws", true, 1, 0}, Case{"inactive notifies", false, 0, 1}}) {
        // Given a pending question and a relay
        testing::ScriptedSpeakerPrompts relayed;
        session->setLiveSpeakers(&relayed, &relayed);
        relayed.ask(SpeakerPrompt{2, u"Speaker 2"_s});
        relayed.appActive = c.appActive;

        // When the application's activity changes
        overlay->applicationActivityChanged();

        // Then the relay withdraws or posts the notification
        EXPECT_EQ(relayed.withdrawals, c.withdrawals) << c.name;
        EXPECT_EQ(relayed.notifyRequests, c.notifyRequests) << c.name;
        session->setLiveSpeakers(nullptr, nullptr);
    }
}

TEST_F(RecordingPromptOverlayModelTest, ApplicationActivity_WithoutRelayDoesNothing)
{
    // Given a question without a relay (prompts are not carried outside the window)
    session->setLiveSpeakers(&prompts, nullptr);
    prompts.ask(SpeakerPrompt{2, u"Speaker 2"_s});

    // When the activity changes
    overlay->applicationActivityChanged();

    // Then no relay is asked for anything, and the card still shows
    EXPECT_EQ(prompts.withdrawals + prompts.notifyRequests, 0);
    EXPECT_TRUE(overlay->shown());
}

TEST_F(RecordingPromptOverlayModelTest, ScreenModel_OffersTheSessionsQuestion)
{
    // Given the live screen's model over the session
    LiveRecordingScreenModel screen(*session, capture);

    // When tracking asks
    session->setLiveSpeakers(&prompts, &prompts);
    prompts.ask(SpeakerPrompt{7, u"Speaker 7"_s});

    // Then the screen's overlay shows the question
    ASSERT_TRUE(screen.prompt());
    EXPECT_TRUE(screen.prompt()->shown());
    EXPECT_EQ(screen.prompt()->speakerLabel(), u"Speaker 7"_s);
}

} // namespace
} // namespace tessaro
