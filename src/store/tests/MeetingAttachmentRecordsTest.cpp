#include "store/Meeting.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QDateTime kAdded = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

std::shared_ptr<MeetingDocument> document(const QString& fileName, const QString& kindRaw, const QString& text,
                                          std::optional<qint64> pages, const QDateTime& addedAt = kAdded)
{
    auto record = std::make_shared<MeetingDocument>();
    record->fileName = fileName;
    record->kindRaw = kindRaw;
    record->extractedText = text;
    record->pageCount = pages;
    record->addedAt = addedAt;
    return record;
}

TEST(MeetingDocumentKindTest, Extension_DecidesTheKindInAnyLetterCase)
{
    struct Row {
        const char* extension;
        std::optional<MeetingDocumentKind> kind;
    };
    const Row rows[] = {
        {"TXT", MeetingDocumentKind::txt}, {"text", MeetingDocumentKind::txt},
        {"markdown", MeetingDocumentKind::md}, {"Md", MeetingDocumentKind::md},
        {"PDF", MeetingDocumentKind::pdf}, {"rtf", MeetingDocumentKind::rtf},
        {"docx", std::nullopt}, {"", std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(documentKind(QString::fromLatin1(row.extension)), row.kind) << row.extension;
}

TEST(MeetingDocumentTest, Labels_FollowPagesKindAndText)
{
    struct Row {
        const char* name;
        QString kindRaw;
        QString text;
        std::optional<qint64> pages;
        bool hasText;
        QString detail;
        std::optional<QString> notice;
    };
    const Row rows[] = {
        {"paged pdf with text", u"pdf"_s, u"Budget\fTotals"_s, 2, true, u"2 pages"_s, std::nullopt},
        {"scanned pdf", u"pdf"_s, u"\f\f"_s, 3, false, u"3 pages"_s, u"No text found \u2014 scanned PDF"_s},
        {"pdf without a page count", u"pdf"_s, u"x"_s, std::nullopt, true, u"PDF"_s, std::nullopt},
        {"plain text", u"txt"_s, u"notes"_s, std::nullopt, true, u"Plain text"_s, std::nullopt},
        {"blank plain text", u"txt"_s, u" \n\t "_s, std::nullopt, false, u"Plain text"_s, u"No text found"_s},
        {"markdown", u"md"_s, u"# Agenda"_s, std::nullopt, true, u"Markdown"_s, std::nullopt},
        {"rich text", u"rtf"_s, u"Hello"_s, std::nullopt, true, u"Rich text"_s, std::nullopt},
        {"unknown kind reads as plain text", u"docx"_s, u""_s, std::nullopt, false, u"Plain text"_s,
         u"No text found"_s},
    };
    for (const Row& row : rows) {
        const auto record = document(u"file"_s, row.kindRaw, row.text, row.pages);
        EXPECT_EQ(record->hasText(), row.hasText) << row.name;
        EXPECT_EQ(record->detailLabel(), row.detail) << row.name;
        EXPECT_EQ(record->noTextNotice(), row.notice) << row.name;
    }
}

TEST(MeetingDocumentTest, DisplayOrder_OldestFirst_EqualTimesByFileName)
{
    auto meeting = std::make_shared<Meeting>();
    meeting->documentsStorage.append(document(u"b.txt"_s, u"txt"_s, {}, {}, kAdded));
    meeting->documentsStorage.append(document(u"z.txt"_s, u"txt"_s, {}, {}, kAdded.addSecs(-5)));
    meeting->documentsStorage.append(document(u"a.txt"_s, u"txt"_s, {}, {}, kAdded));

    QStringList names;
    for (const auto& each : meeting->orderedDocuments())
        names.append(each->fileName);

    EXPECT_EQ(names, (QStringList{u"z.txt"_s, u"a.txt"_s, u"b.txt"_s}));
}

TEST(MeetingPhotoTest, DisplayOrder_OldestFirst_EqualTimesByUpperCaseIdentifier)
{
    const QUuid low = QUuid::fromString(u"0a000000-0000-4000-8000-000000000000"_s);
    const QUuid high = QUuid::fromString(u"0B000000-0000-4000-8000-000000000000"_s);
    auto meeting = std::make_shared<Meeting>();
    meeting->photosStorage.append(std::make_shared<MeetingPhoto>(high, QString(), kAdded, std::nullopt));
    meeting->photosStorage.append(std::make_shared<MeetingPhoto>(low, QString(), kAdded, std::nullopt));
    meeting->photosStorage.append(
        std::make_shared<MeetingPhoto>(QUuid::createUuid(), QString(), kAdded.addSecs(60), std::nullopt));

    const auto ordered = meeting->orderedPhotos();

    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0]->id, low);
    EXPECT_EQ(ordered[1]->id, high);
    EXPECT_EQ(ordered[2]->addedAt, kAdded.addSecs(60));
}

TEST(MeetingPhotoTest, TextAndFileName)
{
    const QUuid id = QUuid::fromString(u"6f1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"_s);
    EXPECT_EQ(MeetingPhoto::fileName(id), u"photo-6F1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.jpg"_s);
    EXPECT_FALSE(MeetingPhoto(id, u" \n \u00A0"_s, kAdded, std::nullopt).hasText());
    EXPECT_TRUE(MeetingPhoto(id, u"\nQ3 goals"_s, kAdded, std::nullopt).hasText());
}

} // namespace
} // namespace tessaro::testing
