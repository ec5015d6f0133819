#include "recording/tests/doubles/RecordingNoticeSharing.h"
#include "recording/view/RecordingConsentFlow.h"

#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::RecordingNoticeSharing;

const RecordingConsentContext optionalConsent{true, false, u"We record this meeting."_s, {u"ana@example.com"_s}};
const RecordingConsentContext requiredConsent{true, true, u"We record this meeting."_s, {}};
const RecordingConsentContext noConsent{false, false, u"We record this meeting."_s, {}};

class RecordingConsentFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_flow = std::make_unique<RecordingConsentFlow>(m_sharing, [this] { return m_now; });
    }

    RecordingConsentFlow::StartAction recordStart()
    {
        return [this](std::optional<MeetingConsent> consent) { m_starts.push_back(std::move(consent)); };
    }

    RecordingNoticeSharing m_sharing;
    QDateTime m_now = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    std::unique_ptr<RecordingConsentFlow> m_flow;
    std::vector<std::optional<MeetingConsent>> m_starts;
};

TEST_F(RecordingConsentFlowTest, RecordingConsentFlow_Begin_WithoutAskingStartsAtOnce)
{
    // Given / When
    m_flow->begin(noConsent, recordStart());

    // Then
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0], std::nullopt);
    EXPECT_EQ(m_flow->sheet(), nullptr);
}

TEST_F(RecordingConsentFlowTest, RecordingConsentFlow_Confirm_StartsOnceWithConsentAtConfirmationTime)
{
    // Given
    m_flow->begin(optionalConsent, recordStart());
    ASSERT_NE(m_flow->sheet(), nullptr);
    EXPECT_TRUE(m_starts.empty());

    // When: confirming without a method does nothing
    m_flow->confirm();

    // Then
    EXPECT_TRUE(m_starts.empty());
    ASSERT_NE(m_flow->sheet(), nullptr);

    // When
    m_flow->sheet()->chooseMethod(u"spoken"_s);
    m_now = m_now.addSecs(45);
    m_flow->confirm();
    m_flow->confirm();

    // Then
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0], (MeetingConsent{u"We record this meeting."_s, u"spoken"_s, m_now}));
    EXPECT_EQ(m_flow->sheet(), nullptr);
}

struct SkipCase {
    const char* name;
    RecordingConsentContext context;
    bool starts;
};

class RecordingConsentFlowSkipTest : public RecordingConsentFlowTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(RecordingConsentFlowSkipTest, RecordingConsentFlow_Skip_OnlyWhenOptional)
{
    // Given
    const SkipCase& c = GetParam();
    m_flow->begin(c.context, recordStart());

    // When
    m_flow->skip();

    // Then
    EXPECT_EQ(m_starts.size(), c.starts ? 1u : 0u);
    if (c.starts) {
        EXPECT_EQ(m_starts[0], std::nullopt);
    }
    EXPECT_EQ(m_flow->sheet() == nullptr, c.starts);
}

INSTANTIATE_TEST_SUITE_P(Contexts, RecordingConsentFlowSkipTest,
                         ::testing::Values(SkipCase{"Optional", optionalConsent, true},
                                           SkipCase{"Required", requiredConsent, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingConsentFlowTest, RecordingConsentFlow_Cancel_StartsNothing)
{
    // Given
    m_flow->begin(requiredConsent, recordStart());
    QSignalSpy sheetChanges(m_flow.get(), &RecordingConsentFlow::sheetChanged);

    // When
    m_flow->cancel();
    m_flow->confirm();
    m_flow->skip();

    // Then
    EXPECT_TRUE(m_starts.empty());
    EXPECT_EQ(m_flow->sheet(), nullptr);
    EXPECT_EQ(sheetChanges.count(), 1);
}

TEST_F(RecordingConsentFlowTest, RecordingConsentFlow_Begin_WhileAskingReplacesTheParkedStart)
{
    // Given
    bool firstStarted = false;
    m_flow->begin(optionalConsent, [&](std::optional<MeetingConsent>) { firstStarted = true; });
    RecordingConsentModel* firstSheet = m_flow->sheet();

    // When
    m_flow->begin(requiredConsent, recordStart());
    m_flow->sheet()->chooseMethod(u"email"_s);
    m_flow->confirm();

    // Then
    EXPECT_NE(m_flow->sheet(), firstSheet);
    EXPECT_FALSE(firstStarted);
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0]->method, u"email"_s);
}

TEST_F(RecordingConsentFlowTest, RecordingConsentFlow_Complete_ClosesTheSheetBeforeStarting)
{
    // Given
    RecordingConsentModel* sheetDuringStart = reinterpret_cast<RecordingConsentModel*>(1);
    m_flow->begin(optionalConsent, [&](std::optional<MeetingConsent>) { sheetDuringStart = m_flow->sheet(); });

    // When
    m_flow->skip();

    // Then
    EXPECT_EQ(sheetDuringStart, nullptr);
}

struct EmailCase {
    const char* name;
    QString chosenBefore;
    QString methodAfter;
};

class RecordingConsentModelEmailTest : public RecordingConsentFlowTest,
                                       public ::testing::WithParamInterface<EmailCase> {};

TEST_P(RecordingConsentModelEmailTest, RecordingConsentModel_EmailNotice_AddsEmailToTheMethod)
{
    // Given
    const EmailCase& c = GetParam();
    RecordingConsentModel model(optionalConsent, m_sharing, [this] { return m_now; });
    model.chooseMethod(c.chosenBefore);

    // When
    model.emailNotice();

    // Then
    EXPECT_EQ(model.methodRaw(), c.methodAfter);
    EXPECT_TRUE(model.emailed());
    EXPECT_EQ(model.mailError(), QString());
}

INSTANTIATE_TEST_SUITE_P(Methods, RecordingConsentModelEmailTest,
                         ::testing::Values(EmailCase{"None", u""_s, u"email"_s},
                                           EmailCase{"Spoken", u"spoken"_s, u"both"_s},
                                           EmailCase{"Email", u"email"_s, u"email"_s},
                                           EmailCase{"Both", u"both"_s, u"both"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingConsentFlowTest, RecordingConsentModel_EmailNotice_OpensMailLinkToInvitees)
{
    // Given
    RecordingConsentModel model(optionalConsent, m_sharing, [this] { return m_now; });

    // When
    model.emailNotice();

    // Then
    ASSERT_EQ(m_sharing.mailLinks.size(), 1u);
    const QUrl& link = m_sharing.mailLinks.front();
    EXPECT_EQ(link.scheme(), u"mailto"_s);
    EXPECT_EQ(link.path(), u"ana@example.com"_s);
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"This meeting is being recorded"_s);
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), u"We record this meeting."_s);
}

TEST_F(RecordingConsentFlowTest, RecordingConsentModel_EmailNotice_WithoutMailClientKeepsStateAndShowsError)
{
    // Given
    m_sharing.mailAvailable = false;
    RecordingConsentModel model(optionalConsent, m_sharing, [this] { return m_now; });
    model.chooseMethod(u"spoken"_s);
    QSignalSpy errorChanges(&model, &RecordingConsentModel::mailErrorChanged);

    // When
    model.emailNotice();

    // Then
    EXPECT_EQ(model.mailError(),
              u"No email client is configured. The PDF was saved so you can share it another way."_s);
    EXPECT_EQ(model.methodRaw(), u"spoken"_s);
    EXPECT_FALSE(model.emailed());

    // When
    model.clearMailError();

    // Then
    EXPECT_EQ(model.mailError(), QString());
    EXPECT_EQ(errorChanges.count(), 2);
}

TEST_F(RecordingConsentFlowTest, RecordingConsentModel_CopyNotice_CopiesAndNotifiesOnce)
{
    // Given
    RecordingConsentModel model(optionalConsent, m_sharing, [this] { return m_now; });
    QSignalSpy copiedChanges(&model, &RecordingConsentModel::copiedChanged);

    // When
    model.copyNotice();
    model.copyNotice();

    // Then
    EXPECT_TRUE(model.copied());
    EXPECT_EQ(m_sharing.copiedTexts, (QStringList{u"We record this meeting."_s, u"We record this meeting."_s}));
    EXPECT_EQ(copiedChanges.count(), 1);
}

TEST_F(RecordingConsentFlowTest, RecordingConsentModel_ChooseMethod_NotifiesOnlyOnChange)
{
    // Given
    RecordingConsentModel model(optionalConsent, m_sharing, [this] { return m_now; });
    QSignalSpy methodChanges(&model, &RecordingConsentModel::methodChanged);

    // When
    model.chooseMethod(u"both"_s);
    model.chooseMethod(u"both"_s);
    model.chooseMethod(u"Both"_s);

    // Then
    EXPECT_EQ(model.method(), std::nullopt);
    EXPECT_EQ(methodChanges.count(), 2);
    EXPECT_EQ(model.consent(), std::nullopt);
}

} // namespace
} // namespace tessaro
