#include "memory/MeetingSearchField.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct FieldRow {
    const char* name;
    MeetingSearchField field;
    QString rawValue;
    QString displayTitle;
    double weight;
    int precedence;
};

class MeetingSearchFieldTest : public ::testing::TestWithParam<FieldRow> {};

TEST_P(MeetingSearchFieldTest, RawValueTitleWeightAndPrecedence)
{
    const FieldRow& row = GetParam();
    EXPECT_EQ(rawValue(row.field), row.rawValue);
    EXPECT_EQ(fromRawValue<MeetingSearchField>(row.rawValue), row.field);
    EXPECT_EQ(displayTitle(row.field), row.displayTitle);
    EXPECT_EQ(weight(row.field), row.weight);
    EXPECT_EQ(precedence(row.field), row.precedence);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MeetingSearchFieldTest,
    ::testing::Values(FieldRow{"title", MeetingSearchField::title, u"title"_s, u"Title"_s, 3.0, 1},
                      FieldRow{"summary", MeetingSearchField::summary, u"summary"_s, u"Summary"_s, 1.5, 3},
                      FieldRow{"topic", MeetingSearchField::topic, u"topic"_s, u"Topic"_s, 2.0, 2},
                      FieldRow{"decision", MeetingSearchField::decision, u"decision"_s, u"Decision"_s, 2.0, 2},
                      FieldRow{"task", MeetingSearchField::task, u"task"_s, u"Task"_s, 1.5, 3},
                      FieldRow{"transcript", MeetingSearchField::transcript, u"transcript"_s, u"Transcript"_s, 1.0, 4},
                      FieldRow{"document", MeetingSearchField::document, u"document"_s, u"Document"_s, 1.0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingSearchField_FromRawValue, OnlyExactRawValues)
{
    EXPECT_EQ(allCases<MeetingSearchField>().size(), 7u);
    for (const QString& text : {u"Title"_s, u"TRANSCRIPT"_s, u" title"_s, u"notes"_s, QString()})
        EXPECT_FALSE(fromRawValue<MeetingSearchField>(text)) << text.toStdString();
}

} // namespace
} // namespace tessaro
