#include "processing/redaction/MeetingRedaction.h"
#include "processing/tests/doubles/MockSensitiveDataRedactor.h"

#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

using Category = RedactionCategory;



const RedactionPolicy contactPolicy{{Category::email, Category::phone}};

/// A redactor that hides one e-mail address and one telephone number wherever they appear.
MockSensitiveDataRedactor contactRedactor()
{
    return MockSensitiveDataRedactor(
        {{u"ana@example.com"_s, Category::email}, {u"+54 11 4444-5555"_s, Category::phone}});
}

TranscriptSegmentDTO segment(QString text, double start)
{
    return {std::move(text), start, start + 2, Speaker::remote, 2, u"Ana"_s};
}

TEST(MeetingRedaction_Segments, OnlyTextsChangeAndCountsAddUp)
{
    // Given
    const MockSensitiveDataRedactor redactor = contactRedactor();
    const std::vector<TranscriptSegmentDTO> segments{
        segment(u"+54 11 4444-5555 o +54 11 4444-5555"_s, 0), segment(u"nada"_s, 2), segment(u"ana@example.com"_s, 4)};

    // When
    const auto redacted = MeetingRedaction::redactSegments(segments, contactPolicy, RedactionMarkerLanguage::spanish, redactor);

    // Then
    ASSERT_EQ(redacted.segments.size(), 3u);
    EXPECT_EQ(redacted.segments[0].text, u"[TELÉFONO] o [TELÉFONO]"_s);
    EXPECT_EQ(redacted.segments[1], segments[1]);
    TranscriptSegmentDTO expectedLast = segments[2];
    expectedLast.text = u"[EMAIL]"_s;
    EXPECT_EQ(redacted.segments[2], expectedLast);
    EXPECT_EQ(redacted.counts, (RedactionCounts{{Category::email, 1}, {Category::phone, 2}}));
    EXPECT_EQ(redactor.callCount(), 3);
}

TEST(MeetingRedaction_Segments, EmptyPolicyNeverCallsTheRedactor)
{
    // Given
    const MockSensitiveDataRedactor redactor = contactRedactor();
    const std::vector<TranscriptSegmentDTO> segments{segment(u"ana@example.com"_s, 0)};

    // When
    const auto redacted = MeetingRedaction::redactSegments(segments, RedactionPolicy::none(), RedactionMarkerLanguage::english, redactor);

    // Then
    EXPECT_EQ(redacted.segments, segments);
    EXPECT_TRUE(redacted.counts.empty());
    EXPECT_EQ(redactor.callCount(), 0);
}

/// A redactor that rewrites every text it is given but finds nothing: texts must keep their value.
class RewritingRedactor final : public SensitiveDataRedactor {
public:
    RedactionResult redact(const QString& text, const RedactionPolicy&, RedactionMarkerLanguage) const override
    {
        ++calls;
        return {text.toUpper(), {}};
    }
    mutable int calls = 0;
};

TEST(MeetingRedaction_Texts, TextWithoutFindingsKeepsItsValueAndEmptyTextsAreSkipped)
{
    // Given
    const RewritingRedactor redactor;
    RedactionCounts counts;

    // When
    const QStringList texts =
        MeetingRedaction::redactTexts({u"hola"_s, QString()}, contactPolicy, RedactionMarkerLanguage::english, redactor, counts);

    // Then
    EXPECT_EQ(texts, (QStringList{u"hola"_s, QString()}));
    EXPECT_EQ(redactor.calls, 1);
    EXPECT_TRUE(counts.empty());
}

/// A stored meeting with every kind of deliverable, each text holding the e-mail address.
class MeetingRedaction_Deliverables : public tessaro::testing::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        const QString mail = u"ana@example.com"_s;
        m_meeting = std::make_shared<Meeting>();
        m_meeting->title = u"Call "_s + mail;
        m_meeting->contextNotes = mail;
        m_meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), mail, QStringList{mail, u"ok"_s}, true));
        auto minutes = std::make_shared<Minutes>(QUuid::createUuid(), mail, QStringList{mail}, QStringList{mail},
                                                 std::optional(mail));
        minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), mail, QStringList{mail}, 0));
        m_meeting->minutes.set(minutes);
        m_meeting->actionItemsStorage.append(
            std::make_shared<ActionItem>(QUuid::createUuid(), mail, mail, std::nullopt, Priority::high, true));
        m_meeting->decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), mail, mail, mail));
        m_meeting->insights.set(std::make_shared<MeetingInsights>(QUuid::createUuid(), QStringList{mail},
                                                                  QStringList{mail}, QStringList{mail},
                                                                  QStringList{mail}, QStringList{mail},
                                                                  QStringList{mail}, false));
        m_meeting->followUpsStorage.append(std::make_shared<FollowUp>(QUuid::createUuid(), mail, std::nullopt, mail,
                                                                      FollowUpKind::followUp, 0));
        m_meeting->keyQuotesStorage.append(std::make_shared<KeyQuote>(QUuid::createUuid(), mail, mail, 1.0, 0));
        m_meeting->timelineStorage.append(
            std::make_shared<TimelineEntry>(QUuid::createUuid(), 1.0, mail, std::optional(mail), TimelineEntryKind::topic));
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
    }

    std::shared_ptr<Meeting> m_meeting;
};

TEST_F(MeetingRedaction_Deliverables, RedactsEveryDeliverableTextAndKeepsNamesAndOwners)
{
    // Given
    const MockSensitiveDataRedactor redactor = contactRedactor();
    const QUuid id = m_meeting->id;

    // When
    const RedactionCounts counts = MeetingRedaction::redactDeliverables(*m_meeting, contactPolicy, RedactionMarkerLanguage::english, redactor);
    ASSERT_TRUE(store().save().has_value());
    m_meeting.reset();
    reopen();

    // Then
    // title 1, summary 2, minutes 3 + topic 2, task 1, decision 2, insights 5, follow-up 1, quote 1, timeline 2
    EXPECT_EQ(counts, (RedactionCounts{{Category::email, 20}}));
    const auto meeting = store().meeting(id).value();
    ASSERT_TRUE(meeting);
    const QString mail = u"ana@example.com"_s;
    const QString hidden = u"[EMAIL]"_s;
    EXPECT_EQ(meeting->title, u"Call [EMAIL]"_s);
    EXPECT_EQ(meeting->contextNotes, mail);
    EXPECT_EQ(meeting->summary->tldr, hidden);
    EXPECT_EQ(meeting->summary->bullets, (QStringList{hidden, u"ok"_s}));
    EXPECT_TRUE(meeting->summary->edited);
    EXPECT_EQ(meeting->minutes->title, hidden);
    EXPECT_EQ(meeting->minutes->participants, QStringList{mail});
    EXPECT_EQ(meeting->minutes->decisionsText, QStringList{hidden});
    EXPECT_EQ(meeting->minutes->notes, hidden);
    EXPECT_EQ(meeting->minutes->topics().front()->title, hidden);
    EXPECT_EQ(meeting->minutes->topics().front()->points, QStringList{hidden});
    EXPECT_EQ(meeting->actionItems().front()->text, hidden);
    EXPECT_EQ(meeting->actionItems().front()->assignee, mail);
    EXPECT_EQ(meeting->decisions().front()->statement, hidden);
    EXPECT_EQ(meeting->decisions().front()->rationale, hidden);
    EXPECT_EQ(meeting->decisions().front()->owner, mail);
    EXPECT_EQ(meeting->insights->questions, QStringList{hidden});
    EXPECT_EQ(meeting->insights->peopleMentioned, QStringList{mail});
    EXPECT_EQ(meeting->insights->resources, QStringList{hidden});
    EXPECT_EQ(meeting->followUps().front()->text, hidden);
    EXPECT_EQ(meeting->followUps().front()->owner, mail);
    EXPECT_EQ(meeting->keyQuotesStorage.items().front()->text, hidden);
    EXPECT_EQ(meeting->keyQuotesStorage.items().front()->speakerLabel, mail);
    EXPECT_EQ(meeting->timeline().front()->label, hidden);
    EXPECT_EQ(meeting->timeline().front()->detail, hidden);
}

TEST_F(MeetingRedaction_Deliverables, EmptyPolicyTouchesNothing)
{
    // Given
    const MockSensitiveDataRedactor redactor = contactRedactor();

    // When
    const RedactionCounts counts =
        MeetingRedaction::redactDeliverables(*m_meeting, RedactionPolicy::none(), RedactionMarkerLanguage::english, redactor);

    // Then
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(redactor.callCount(), 0);
    EXPECT_FALSE(store().context().hasChanges());
}

TEST(MeetingRedaction_DeliverablesAbsent, MeetingWithoutSummaryMinutesOrInsights)
{
    // Given
    const MockSensitiveDataRedactor redactor = contactRedactor();
    Meeting meeting;
    meeting.title = u"ana@example.com"_s;

    // When
    const RedactionCounts counts = MeetingRedaction::redactDeliverables(meeting, contactPolicy, RedactionMarkerLanguage::english, redactor);

    // Then
    EXPECT_EQ(meeting.title, u"[EMAIL]"_s);
    EXPECT_EQ(counts, (RedactionCounts{{Category::email, 1}}));
}

} // namespace
} // namespace tessaro
