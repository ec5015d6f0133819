#include "transcription/view/LanguageOptionListModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using Row = LanguageOptionListModel::Row;
using Tier = LanguageCatalog::Tier;

TEST(LanguageOptionListModelTest, GroupedLanguageRows_PlainThenSectionsKeepingOrder)
{
    const QStringList identifiers{u"en-GB"_s, u"en-US"_s, u"fi-FI"_s, u"fr-FR"_s, u"hi-IN"_s};
    const struct {
        const char* name;
        QHash<QString, Tier> tiers;
        QStringList values; ///< "" marks a heading
    } cases[] = {
        {"tiers unknown: one plain list", {}, {u"auto"_s, u"en-GB"_s, u"en-US"_s, u"fi-FI"_s, u"fr-FR"_s, u"hi-IN"_s}},
        {"both sections",
         {{u"en-GB"_s, Tier::complete}, {u"en-US"_s, Tier::complete}, {u"fi-FI"_s, Tier::translationOnly},
          {u"fr-FR"_s, Tier::transcriptionOnly}, {u"hi-IN"_s, Tier::transcriptionOnly}},
         {u"auto"_s, u"fi-FI"_s, u""_s, u"en-GB"_s, u"en-US"_s, u""_s, u"fr-FR"_s, u"hi-IN"_s}},
        {"no complete section without complete tiers",
         {{u"en-GB"_s, Tier::transcriptionOnly}, {u"fi-FI"_s, Tier::unsupported}},
         {u"auto"_s, u"en-US"_s, u"fi-FI"_s, u"fr-FR"_s, u"hi-IN"_s, u""_s, u"en-GB"_s}},
    };
    for (const auto& c : cases) {
        const QList<Row> rows = LanguageOptionListModel::groupedLanguageRows(identifiers, c.tiers);
        QStringList values;
        for (const Row& row : rows) {
            values.append(row.value);
            EXPECT_EQ(row.isHeading, row.value.isEmpty()) << c.name;
        }
        EXPECT_EQ(values, c.values) << c.name;
        EXPECT_EQ(rows.first().title, u"Automatic (detect spoken language)"_s);
    }
    const QList<Row> both = LanguageOptionListModel::groupedLanguageRows(identifiers, cases[1].tiers);
    EXPECT_EQ(both[2].title, u"Transcription and AI minutes"_s);
    EXPECT_EQ(both[5].title, u"Transcription only"_s);
    EXPECT_EQ(both[3].title, u"English (United Kingdom)"_s);
}

TEST(LanguageOptionListModelTest, Model_ExposesRowsAndFindsOnlyOptions)
{
    LanguageOptionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows({{u"auto"_s, u"Automatic"_s, false}, {{}, u"Heading"_s, true}, {u"fr-FR"_s, u"French"_s, false}});

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(1), LanguageOptionListModel::IsHeadingRole).toBool(), true);
    EXPECT_EQ(model.data(model.index(2), LanguageOptionListModel::TitleRole).toString(), u"French"_s);
    EXPECT_EQ(model.indexOfValue(u"fr-FR"_s), 2);
    EXPECT_EQ(model.indexOfValue(u""_s), -1);
    EXPECT_EQ(model.indexOfValue(u"de-DE"_s), -1);
    EXPECT_EQ(model.roleNames().value(LanguageOptionListModel::ValueRole), QByteArray("value"));
}

} // namespace
} // namespace tessaro
