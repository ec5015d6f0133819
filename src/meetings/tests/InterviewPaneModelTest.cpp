#include "ai/InterviewDocumentService.h"
#include "ai/tests/doubles/ScriptedGenerationEngine.h"
#include "meetings/view/InterviewPaneModel.h"
#include "meetings/view/MeetingSpeakerActions.h"
#include "meetings/view/TranscriptTabModel.h"
#include "store/InterviewDocument.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const auto paneClock = [] { return QDateTime(QDate(2026, 4, 2), QTime(15, 0), Qt::UTC); };

QVariant value(InterviewRowsModel& model, int row, const char* role)
{
    const QByteArray name(role);
    const auto roles = model.roleNames();
    return model.data(model.index(row), roles.key(name));
}

/// An interview between speaker 1 (who asks) and speaker 2, stored, with the pane over it.
class InterviewPaneModelTest : public testing::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        m_meeting->title = u"Hiring Ada"_s;
        m_meeting->status = MeetingStatus::ready;
        m_meeting->isInterview = true;
        addLine(2, u"Happy to be here."_s, 3);
        addLine(1, u"What do you build?"_s, 65);
        addLine(2, u"Quiet tools for small teams, every single day."_s, 70);
        addLine(1, u"Anything else?"_s, 3700);
        m_meeting->setSpeakerNames({{2, u"Ada"_s}});
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save());

        InterviewDocumentService::Environment environment;
        environment.engine = &m_engine;
        environment.gate = &m_gate;
        environment.preferredLanguages = [] { return QStringList{u"en"_s}; };
        environment.now = paneClock;
        m_service = std::make_unique<InterviewDocumentService>(environment);
    }

    void addLine(qint64 speaker, const QString& text, double start)
    {
        m_meeting->segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start,
                                                                              start + 2, Speaker::unknown, speaker,
                                                                              false));
    }

    std::unique_ptr<InterviewPaneModel> pane(bool withService = true)
    {
        auto model = std::make_unique<InterviewPaneModel>(m_meeting, store(), withService ? m_service.get() : nullptr,
                                                          paneClock);
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(model->exchanges()));
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(model->quotes()));
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(model->interviewerOptions()));
        return model;
    }

    std::shared_ptr<Meeting> m_meeting;
    ScriptedGenerationEngine m_engine;
    AIModelGate m_gate;
    std::unique_ptr<InterviewDocumentService> m_service;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

TEST_F(InterviewPaneModelTest, Exchanges_NumberQuestionsAndShowTheOpeningAnswersTime)
{
    // Given / When
    auto model = pane();

    // Then
    InterviewRowsModel& rows = *model->exchanges();
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(value(rows, 0, "heading").toString(), u"Opening"_s);
    EXPECT_FALSE(value(rows, 0, "hasQuestion").toBool());
    EXPECT_EQ(value(rows, 0, "timeText").toString(), u"00:03"_s);
    EXPECT_EQ(value(rows, 1, "heading").toString(), u"1. What do you build?"_s);
    EXPECT_EQ(value(rows, 1, "time").toDouble(), 65.0);
    EXPECT_EQ(value(rows, 2, "heading").toString(), u"2. Anything else?"_s);
    EXPECT_FALSE(value(rows, 2, "hasAnswer").toBool());
    EXPECT_EQ(value(rows, 2, "timeText").toString(), u"1:01:40"_s);
    EXPECT_TRUE(model->hasExchanges());
}

TEST_F(InterviewPaneModelTest, Interviewer_OffersAutomaticEachSpeakerAndTurns)
{
    // Given
    auto model = pane();
    InterviewRowsModel& options = *model->interviewerOptions();

    // Then
    ASSERT_EQ(options.count(), 4);
    EXPECT_EQ(value(options, 0, "label").toString(), u"Automatic"_s);
    EXPECT_EQ(value(options, 0, "value").toString(), u""_s);
    EXPECT_EQ(value(options, 1, "label").toString(), u"Ada"_s);
    EXPECT_EQ(value(options, 1, "value").toString(), u"speaker:2"_s);
    EXPECT_EQ(value(options, 2, "value").toString(), u"speaker:1"_s);
    EXPECT_EQ(value(options, 3, "label").toString(), u"By turns"_s);
    EXPECT_EQ(model->interviewerIndex(), 0);
    EXPECT_TRUE(model->rolesCaption().startsWith(u"Roles come from the detected speakers."_s));
}

TEST_F(InterviewPaneModelTest, Interviewer_ChoosingStoresSavesAndMakesTheDocumentStale)
{
    // Given a current document
    InterviewDocument::save(InterviewDocument{{u"Ada builds tools."_s}, {}, paneClock(),
                                              InterviewDocument::signatureOf(InterviewRoles::exchanges(*m_meeting))},
                            *m_meeting);
    ASSERT_TRUE(store().save());
    auto model = pane();
    EXPECT_TRUE(model->hasDocument());
    EXPECT_FALSE(model->isStale());
    EXPECT_EQ(model->generateTitle(), u"Regenerate"_s);

    // When Ada becomes the interviewer
    model->chooseInterviewer(1);

    // Then
    EXPECT_EQ(m_meeting->interviewerKey, u"speaker:2"_s);
    EXPECT_EQ(m_meeting->updatedAt, paneClock());
    EXPECT_FALSE(store().context().hasChanges());
    EXPECT_EQ(model->interviewerIndex(), 1);
    EXPECT_TRUE(model->isStale());

    // When automatic is chosen again
    model->chooseInterviewer(0);
    EXPECT_EQ(m_meeting->interviewerKey, u""_s);
    EXPECT_FALSE(model->isStale());
}

TEST_F(InterviewPaneModelTest, OneSpeaker_RolesAlternateByTurns)
{
    // Given every line from one speaker
    for (const auto& segment : m_meeting->segments())
        segment->set(&TranscriptSegment::speakerIndex, qint64(1));
    ASSERT_TRUE(store().save());

    // When
    auto model = pane();

    // Then
    EXPECT_EQ(model->interviewerOptions()->count(), 3);
    EXPECT_TRUE(model->rolesCaption().startsWith(u"There are no separate speakers"_s));
}

TEST_F(InterviewPaneModelTest, Generate_StoresTheDocumentAndShowsIt)
{
    // Given
    m_engine.setScript({QString(u"{\"points\":[\"Builds tools\"],\"quotes\":[\"Quiet tools for small teams\"]}"_s),
                        QString(u"{\"sentences\":[\"Ada builds quiet tools.\"]}"_s)});
    auto model = pane();
    EXPECT_TRUE(model->showsOnDeviceNote());

    // When
    model->generate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model->generating(); }));

    // Then
    EXPECT_EQ(model->message(), u""_s);
    EXPECT_TRUE(model->hasDocument());
    EXPECT_FALSE(model->isStale());
    EXPECT_EQ(model->summaryText(), u"Ada builds quiet tools."_s);
    ASSERT_EQ(model->quotes()->count(), 1);
    EXPECT_EQ(value(*model->quotes(), 0, "text").toString(), u"\u201CQuiet tools for small teams\u201D"_s);
    EXPECT_EQ(value(*model->quotes(), 0, "timeText").toString(), u"01:10"_s);
    EXPECT_FALSE(model->showsOnDeviceNote());
    EXPECT_TRUE(InterviewDocument::load(*m_meeting));
}

TEST_F(InterviewPaneModelTest, Generate_OutcomesBecomeMessages)
{
    // Given a failing model
    m_engine.setScript({std::unexpected(GenerationFailure::failed(u"Out of memory"_s))});
    auto model = pane();

    // When
    model->generate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model->generating(); }));

    // Then
    EXPECT_EQ(model->message(), u"Couldn't generate the summary: Out of memory"_s);
    EXPECT_FALSE(model->hasDocument());
    EXPECT_FALSE(model->showsOnDeviceNote());

    // When only questions remain
    model->chooseInterviewer(3);
    for (const auto& segment : m_meeting->segments())
        segment->set(&TranscriptSegment::text, segment->text + u"?"_s);
    ASSERT_TRUE(store().save());
    model->generate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model->generating(); }));
    EXPECT_EQ(model->message(), u"There are no answers from the interviewee to summarize yet."_s);
}

TEST_F(InterviewPaneModelTest, Generate_NeedsSegmentsAndAService)
{
    EXPECT_TRUE(pane()->canGenerate());
    EXPECT_FALSE(pane(false)->canGenerate());

    m_meeting->segmentsStorage.assign({});
    ASSERT_TRUE(store().save());
    auto model = pane();
    EXPECT_FALSE(model->canGenerate());
    EXPECT_FALSE(model->hasExchanges());
    model->generate();
    EXPECT_FALSE(model->generating());
}

TEST_F(InterviewPaneModelTest, Play_OnlyWhenTheRecordingIsHere)
{
    auto model = pane();
    QSignalSpy played(model.get(), &InterviewPaneModel::playRequested);
    model->play(65);
    EXPECT_EQ(played.count(), 0);
    model->setCanPlay(true);
    model->play(65);
    ASSERT_EQ(played.count(), 1);
    EXPECT_EQ(played.front().front().toDouble(), 65.0);
}

TEST_F(InterviewPaneModelTest, Transcript_LinesOfAnInterviewShowTheirRoles)
{
    // Given the transcript tab over the interview, Ada chosen as interviewer
    m_meeting->set(&Meeting::interviewerKey, u"speaker:2"_s);
    ASSERT_TRUE(store().save());
    MeetingSpeakerActions actions(m_meeting, store(), nullptr);
    TranscriptTabModel tab(m_meeting, store(), actions, nullptr, paneClock);

    // When
    QStringList shown;
    TranscriptLinesModel& lines = *tab.lines();
    for (int row = 0; row < lines.rowCount(); ++row)
        shown.append(lines.data(lines.index(row), TranscriptLinesModel::ShownInterviewRoleRole).toString());

    // Then every line is read with its role, and none was set by hand
    EXPECT_EQ(shown, (QStringList{u"interviewer"_s, u"interviewee"_s, u"interviewer"_s, u"interviewee"_s}));
    EXPECT_EQ(lines.data(lines.index(0), TranscriptLinesModel::InterviewRoleRole).toString(), u""_s);

    // When the meeting is no interview / Then no line shows a role
    m_meeting->set(&Meeting::isInterview, false);
    ASSERT_TRUE(store().save());
    EXPECT_EQ(lines.data(lines.index(0), TranscriptLinesModel::ShownInterviewRoleRole).toString(), u""_s);
}

} // namespace
} // namespace tessaro
