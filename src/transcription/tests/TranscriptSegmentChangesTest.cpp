#include "transcription/TranscriptSegmentChanges.h"

#include "store/Meeting.h"
#include "store/ModelContainerStore.h"
#include "store/TranscriptSegment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

struct EditCase {
    const char* name;
    QString typed;
    bool changes;
    QString text;
};

class TextEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextEditTest, ApplyTextEdit)
{
    TranscriptSegment segment(QUuid::createUuid(), u"hola"_s, 0, 1, Speaker::me, 0, false);
    EXPECT_EQ(applyTextEdit(segment, GetParam().typed), GetParam().changes);
    EXPECT_EQ(segment.text, GetParam().text);
    EXPECT_EQ(segment.edited, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditTest,
                         ::testing::Values(EditCase{"newText", u"  Hola, Ana.\n"_s, true, u"Hola, Ana."_s},
                                           EditCase{"blank", u" \n\t"_s, false, u"hola"_s},
                                           EditCase{"sameAfterTrimming", u" hola "_s, false, u"hola"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TranscriptSegmentChanges_Edit, EditedIsNeverCleared)
{
    TranscriptSegment segment(QUuid::createUuid(), u"hola"_s, 0, 1, Speaker::me, 0, true);
    EXPECT_FALSE(applyTextEdit(segment, u"hola"_s));
    EXPECT_TRUE(segment.edited);
}

TEST(TranscriptSegmentChanges_Language, MinimalIdentifiers)
{
    const QList<std::pair<QString, std::optional<QString>>> cases{
        {u"es"_s, u"es"_s},         {u"es-ES"_s, u"es"_s},       {u"en_US"_s, u"en"_s},
        {u"en-GB"_s, u"en-GB"_s},   {u"pt-BR"_s, u"pt"_s},       {u"pt-PT"_s, u"pt-PT"_s},
        {u"zh-Hans-CN"_s, u"zh"_s}, {u"zh-Hant-TW"_s, u"zh-TW"_s}, {u"sr-Latn"_s, u"sr-Latn"_s},
        {u"xx-nonsense"_s, std::nullopt}, {QString(), std::nullopt},
    };
    for (const auto& [code, minimal] : cases)
        EXPECT_EQ(minimalLanguageIdentifier(code), minimal) << code.toStdString();
}

TEST(TranscriptSegmentChanges_Translation, ResetClearsOnlyTranslatedSegmentsAndIsSaved)
{
    // Given a stored meeting with one translated and one untranslated segment
    QTemporaryDir folder;
    auto files = FileStore::create(folder.path());
    ASSERT_TRUE(files);
    auto store = ModelContainerStore::open(*files, {false, false, folder.filePath(u"default.store"_s)});
    ASSERT_TRUE(store);
    auto meeting = std::make_shared<Meeting>();
    meeting->transcriptTranslationLanguage = u"en"_s;
    auto translated = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"hola"_s, 0, 1, Speaker::me, 0, false);
    translated->translatedText = u"hello"_s;
    auto plain = std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"adiós"_s, 1, 2, Speaker::me, 0, false);
    meeting->segmentsStorage.append(translated);
    meeting->segmentsStorage.append(plain);
    (*store)->context().insert(meeting);
    ASSERT_TRUE((*store)->save());

    // When the translation is reset to Brazilian Portuguese, then removed
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    resetTranscriptTranslation(*meeting, u"pt-BR"_s, now);

    // Then the language is minimal, the translation gone and the change saved
    EXPECT_EQ(meeting->transcriptTranslationLanguage, u"pt"_s);
    EXPECT_TRUE(translated->translatedText.isEmpty());
    EXPECT_EQ(meeting->updatedAt, now);
    ASSERT_TRUE((*store)->save());
    resetTranscriptTranslation(*meeting, std::nullopt, now.addSecs(5));
    EXPECT_EQ(meeting->transcriptTranslationLanguage, std::nullopt);
    EXPECT_EQ(meeting->updatedAt, now.addSecs(5));
}

} // namespace
} // namespace tessaro
