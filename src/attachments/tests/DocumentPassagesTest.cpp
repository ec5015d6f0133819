#include "attachments/DocumentPassages.h"

#include "platform/Graphemes.h"

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

struct PassageRow {
    const char* name;
    std::vector<MeetingDocumentDTO> documents;
    qsizetype maxCharacters;
    std::vector<std::pair<std::optional<qint64>, QString>> passages; ///< page, text
};

class DocumentPassagesTest : public ::testing::TestWithParam<PassageRow> {};

TEST_P(DocumentPassagesTest, CutsBetweenWordsWithinTheLimit)
{
    const auto& row = GetParam();
    const auto passages = MeetingDocumentText::passages(row.documents, row.maxCharacters);
    ASSERT_EQ(passages.size(), row.passages.size());
    for (std::size_t i = 0; i < passages.size(); ++i) {
        EXPECT_EQ(passages[i].page, row.passages[i].first) << i;
        EXPECT_EQ(passages[i].text, row.passages[i].second) << i;
        EXPECT_LE(graphemeCount(passages[i].text), row.maxCharacters);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentPassagesTest,
    ::testing::Values(
        PassageRow{"NoDocuments", {}, 20, {}},
        PassageRow{"EmptyText", {{u"a"_s, u"  \n "_s, false}}, 20, {}},
        PassageRow{"OnlyBlanksAndFormFeeds", {{u"a"_s, u" \f\n\f "_s, true}}, 20, {}},
        PassageRow{"ShortText", {{u"a"_s, u"one two"_s, false}}, 20, {{std::nullopt, u"one two"_s}}},
        PassageRow{"SplitBetweenWords", {{u"a"_s, u"one two three"_s, false}}, 10,
                   {{std::nullopt, u"one two"_s}, {std::nullopt, u"three"_s}}},
        PassageRow{"LongWordIsCut", {{u"a"_s, u"abcdefghijklmnopqrstuvwxy"_s, false}}, 10,
                   {{std::nullopt, u"abcdefghij"_s}, {std::nullopt, u"klmnopqrst"_s}, {std::nullopt, u"uvwxy"_s}}},
        PassageRow{"LineBreaksAndRunsOfBlanksBecomeOneBlank", {{u"a"_s, u"one\n\n  two\tthree"_s, false}}, 40,
                   {{std::nullopt, u"one two three"_s}}},
        PassageRow{"EmptyPageStillCounts", {{u"a"_s, u"alpha\f\fgamma"_s, true}}, 40,
                   {{1, u"alpha"_s}, {3, u"gamma"_s}}},
        PassageRow{"UnpagedTextHasNoPageNumbers", {{u"a"_s, u"alpha\f\fgamma"_s, false}}, 40,
                   {{std::nullopt, u"alpha"_s}, {std::nullopt, u"gamma"_s}}},
        PassageRow{"AccentsAndEmojiCountAsOneCharacter", {{u"a"_s, u"caf\u00e9 \U0001F44D\U0001F3FD ok"_s, false}}, 7,
                   {{std::nullopt, u"caf\u00e9 \U0001F44D\U0001F3FD"_s}, {std::nullopt, u"ok"_s}}},
        PassageRow{"DocumentsInOrder", {{u"a"_s, u"from a"_s, false}, {u"b"_s, u"from b"_s, false}}, 40,
                   {{std::nullopt, u"from a"_s}, {std::nullopt, u"from b"_s}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentPassageTest, Passages_CarryTheCleanedNameAndItsCitation)
{
    const auto passages = MeetingDocumentText::passages(
        {{u"Budget [v2].pdf"_s, u"\f\f\fTotals"_s, true}, {u"notes.md"_s, u"Agenda"_s, false}}, 400);

    ASSERT_EQ(passages.size(), 2u);
    EXPECT_EQ(passages[0].documentName, u"Budget (v2).pdf"_s);
    EXPECT_EQ(passages[0].citationLabel(), u"[doc: Budget (v2).pdf, p. 4]"_s);
    EXPECT_EQ(passages[1].citationLabel(), u"[doc: notes.md]"_s);
}

TEST(DocumentPassageTest, DocumentName_IsCleaned)
{
    const QString sixty(60, u'n');
    struct Row {
        QString fileName;
        QString name;
    };
    const Row rows[] = {
        {u"Plan 10:30 [v2]\u00B7final.pdf"_s, u"Plan 10.30 (v2) final.pdf"_s},
        {u"1:2:3"_s, u"1.2:3"_s},
        {u"  a \t b  "_s, u"a b"_s},
        {u"   "_s, u"document"_s},
        {QString(), u"document"_s},
        {sixty, sixty},
        {sixty + u'x', QString(59, u'n') + QChar(0x2026)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MeetingDocumentText::passageDocumentName(row.fileName), row.name) << row.fileName.toStdString();
}

} // namespace
} // namespace tessaro::testing
