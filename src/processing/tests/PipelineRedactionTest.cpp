#include "processing/internal/PipelineRedaction.h"
#include "processing/redaction/DeterministicSensitiveDataRedactor.h"
#include "processing/redaction/MeetingRedactionLedger.h"
#include "processing/tests/doubles/MockSensitiveDataRedactor.h"

#include "store/Meeting.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Category = RedactionCategory;

/// The redaction lines of the developer log written while it lives.
class RedactionLogLines {
public:
    RedactionLogLines()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(record);
    }
    ~RedactionLogLines()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    RedactionLogLines(const RedactionLogLines&) = delete;
    RedactionLogLines& operator=(const RedactionLogLines&) = delete;

    const QStringList& lines() const { return m_lines; }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (s_lines && qstrcmp(context.category, "com.orvanta.tessaro.ProcessingCoordinator") == 0)
            s_lines->append(text);
    }

    static inline QStringList* s_lines = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

TranscriptSegmentDTO spoken(QString text, double start)
{
    return {std::move(text), start, start + 3, Speaker::unknown, 1, std::nullopt};
}

class PipelineRedaction_Transcript : public ::testing::Test {
protected:
    std::vector<TranscriptSegmentDTO> redact(const RedactionPolicy& policy,
                                             std::vector<TranscriptSegmentDTO> segments)
    {
        return QCoro::waitFor(PipelineRedaction::redactTranscript(std::move(segments), m_meeting, policy, m_redactor));
    }

    std::shared_ptr<Meeting> m_meeting = std::make_shared<Meeting>();
    std::shared_ptr<const SensitiveDataRedactor> m_redactor = std::make_shared<DeterministicSensitiveDataRedactor>();
    RedactionLogLines m_log;
};

TEST_F(PipelineRedaction_Transcript, WithoutPolicyTranscriptStaysAndTranscriptCountsAreCleared)
{
    // Given
    MeetingRedactionLedger{{{u"email"_s, 4}}, {{u"phone"_s, 1}}}.storeOn(*m_meeting);
    const auto policy = PipelineRedaction::policyFor(*m_meeting, {}, false);
    const std::vector<TranscriptSegmentDTO> segments{spoken(u"mi mail es ana@example.com"_s, 0)};

    // When
    const auto result = redact(policy, segments);

    // Then
    EXPECT_TRUE(policy.isEmpty());
    EXPECT_EQ(result, segments);
    EXPECT_EQ(MeetingRedactionLedger::of(*m_meeting), (MeetingRedactionLedger{{}, {{u"phone"_s, 1}}}));
    EXPECT_TRUE(m_log.lines().isEmpty());
}

TEST_F(PipelineRedaction_Transcript, NothingFoundLogsNothingAndStoresNoCounts)
{
    // Given
    const RedactionPolicy policy{{Category::email, Category::phone}};

    // When
    const auto result = redact(policy, {spoken(u"hablamos del presupuesto"_s, 0)});

    // Then
    EXPECT_EQ(result.front().text, u"hablamos del presupuesto"_s);
    EXPECT_TRUE(m_meeting->redactionCountsStorage.isEmpty());
    EXPECT_TRUE(m_log.lines().isEmpty());
}

TEST_F(PipelineRedaction_Transcript, CountsEveryFindingInTheLogAndTheLedger)
{
    // Given
    m_meeting->language = u"es-AR"_s;
    const RedactionPolicy policy{{Category::email, Category::phone}};

    // When
    const auto result = redact(policy, {spoken(u"llamá al +54 11 4444-5555 o al +54 11 5555-6666"_s, 0),
                                        spoken(u"o escribí a ana@example.com"_s, 3)});

    // Then
    EXPECT_EQ(result[0].text, u"llamá al [TELÉFONO] o al [TELÉFONO]"_s);
    EXPECT_EQ(result[1].text, u"o escribí a [EMAIL]"_s);
    EXPECT_EQ(result[1].start, 3);
    EXPECT_EQ(MeetingRedactionLedger::of(*m_meeting).transcript,
              (std::map<QString, int>{{u"email"_s, 1}, {u"phone"_s, 2}}));
    const QString id = m_meeting->id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(m_log.lines(), QStringList{u"Redacción en %1: 3 datos ocultos del transcript."_s.arg(id)});
}

TEST_F(PipelineRedaction_Transcript, MeetingWithoutLanguageGetsEnglishPlaceholders)
{
    // When
    const auto result = redact(RedactionPolicy{{Category::phone}}, {spoken(u"call +54 11 4444-5555"_s, 0)});

    // Then
    EXPECT_EQ(result.front().text, u"call [PHONE]"_s);
}

/// Which policy a meeting gets from its provider and the organisation's forced redaction.
struct PolicyCase {
    std::string name;
    std::optional<std::set<RedactionCategory>> provided; ///< none: no provider installed
    bool forced;
    std::set<RedactionCategory> expected;
};

void PrintTo(const PolicyCase& row, std::ostream* out)
{
    *out << row.name;
}

class PipelineRedaction_Policy : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(PipelineRedaction_Policy, ForcedRedactionHoldsWithoutAnyWorkspace)
{
    // Given
    const PolicyCase& row = GetParam();
    RedactionPolicyProvider provider;
    if (row.provided)
        provider = [categories = *row.provided](const Meeting&) { return RedactionPolicy{categories}; };

    // When / Then
    EXPECT_EQ(PipelineRedaction::policyFor(Meeting(), provider, row.forced).categories, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PipelineRedaction_Policy,
    ::testing::Values(
        PolicyCase{"noProviderNotForced", std::nullopt, false, {}},
        PolicyCase{"noProviderForced", std::nullopt, true, standardRedactionCategories()},
        PolicyCase{"emptyProviderForced", std::set<RedactionCategory>{}, true, standardRedactionCategories()},
        PolicyCase{"workspaceCategoriesForced", std::set{Category::email}, true, {Category::email}},
        PolicyCase{"workspaceCategoriesNotForced", std::set{Category::phone}, false, {Category::phone}}));

TEST_F(PipelineRedaction_Transcript, ForcedRedactionHidesALocalMeetingsIdentifiers)
{
    // Given: a meeting recorded outside any workspace, on a computer whose organisation forces redaction
    const RedactionPolicy policy = PipelineRedaction::policyFor(*m_meeting, {}, true);

    // When
    const auto result = redact(policy, {spoken(u"my card is 4242 4242 4242 4242 and I have diabetes"_s, 0)});

    // Then
    EXPECT_EQ(result.front().text, u"my card is [CARD \u2022\u20224242] and I have [HEALTH INFO]"_s);
    EXPECT_EQ(MeetingRedactionLedger::of(*m_meeting).transcript,
              (std::map<QString, int>{{u"health"_s, 1}, {u"payment_card"_s, 1}}));
}

TEST(PipelineRedaction_Deliverables, KeepsTheTranscriptMapAndReplacesTheDeliverablesMap)
{
    // Given
    Meeting meeting;
    meeting.title = u"Call with ana@example.com"_s;
    MeetingRedactionLedger{{{u"email"_s, 2}}, {{u"phone"_s, 7}}}.storeOn(meeting);
    const MockSensitiveDataRedactor redactor({{u"ana@example.com"_s, Category::email}});

    // When
    PipelineRedaction::recordDeliverableRedactions(meeting, u"es"_s, RedactionPolicy{{Category::email}}, redactor);

    // Then
    EXPECT_EQ(meeting.title, u"Call with [EMAIL]"_s);
    EXPECT_EQ(MeetingRedactionLedger::of(meeting),
              (MeetingRedactionLedger{{{u"email"_s, 2}}, {{u"email"_s, 1}}}));
}

TEST(PipelineRedaction_Deliverables, BothMapsEmptyStoreTheEmptyText)
{
    // Given
    Meeting meeting;
    MeetingRedactionLedger{{}, {{u"phone"_s, 7}}}.storeOn(meeting);
    const MockSensitiveDataRedactor redactor;

    // When
    PipelineRedaction::recordDeliverableRedactions(meeting, std::nullopt, RedactionPolicy::none(), redactor);

    // Then
    EXPECT_TRUE(meeting.redactionCountsStorage.isEmpty());
    EXPECT_EQ(redactor.callCount(), 0);
}

} // namespace
} // namespace tessaro
