#include "export/InterviewExport.h"
#include "store/ClockText.h"
#include "store/InterviewDocument.h"
#include "store/Meeting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <memory>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

std::shared_ptr<Meeting> interviewMeeting(const QString& title = u"Hiring: Ada"_s, bool ended = true)
{
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 0), QTimeZone::utc());
    auto meeting = std::make_shared<Meeting>(QUuid::createUuid(), title, start,
                                             ended ? std::optional(start.addSecs(3725)) : std::nullopt,
                                             MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, std::nullopt,
                                             std::nullopt, false);
    meeting->isInterview = true;
    return meeting;
}

void addLine(Meeting& meeting, qint64 speaker, const QString& text, double start)
{
    meeting.segmentsStorage.append(std::make_shared<TranscriptSegment>(QUuid::createUuid(), text, start, start + 1,
                                                                       Speaker::unknown, speaker, false));
}

/// The interviewee opens, then two questions, the last one unanswered.
void addExchanges(Meeting& meeting)
{
    addLine(meeting, 2, u"Thanks for having me."_s, 2);
    addLine(meeting, 1, u"What do you build?"_s, 65);
    addLine(meeting, 2, u"Quiet tools for small teams."_s, 70);
    addLine(meeting, 1, u"Anything else?"_s, 3700);
}

void addDocument(Meeting& meeting)
{
    InterviewDocument::save(InterviewDocument{{u"Ada builds tools."_s, u"She leads a team."_s},
                                              {{u"Quiet tools for small teams."_s, 70.0}, {u"Small is good."_s, std::nullopt}},
                                              QDateTime::currentDateTimeUtc(),
                                              u"x"_s},
                            meeting);
}

QString pdfText(const QString& path, int* pages = nullptr)
{
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
    if (!document)
        return {};
    if (pages)
        *pages = document->pages();
    QString text;
    for (int index = 0; index < document->pages(); ++index) {
        std::unique_ptr<poppler::page> page(document->create_page(index));
        const poppler::byte_array utf8 = page->text().to_utf8();
        text += QString::fromUtf8(utf8.data(), qsizetype(utf8.size())) + u'\n';
    }
    return text;
}

QSizeF firstPageSize(const QString& path)
{
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
    if (!document || document->pages() == 0)
        return {};
    std::unique_ptr<poppler::page> page(document->create_page(0));
    const poppler::rectf box = page->page_rect(poppler::media_box);
    return {box.width(), box.height()};
}

QString title(const QString& path)
{
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
    if (!document)
        return {};
    const poppler::byte_array utf8 = document->get_title().to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The base name.

TEST(InterviewExport_BaseName, EachForbiddenCharacterBecomesOneHyphen)
{
    EXPECT_EQ(InterviewExport::baseName(*interviewMeeting(u"Q1/Q2: why? now"_s)),
              u"Q1-Q2- why- now \u2014 Interview"_s);
    EXPECT_EQ(InterviewExport::baseName(*interviewMeeting(u"a\\b%c*d|e\"f<g>h"_s)),
              u"a-b-c-d-e-f-g-h \u2014 Interview"_s);
}

// The Markdown.

TEST(InterviewExport_Markdown, WritesTheDocumentThenTheNumberedExchanges)
{
    // Given
    auto meeting = interviewMeeting();
    addExchanges(*meeting);
    addDocument(*meeting);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);

    // When
    const QString text = InterviewExport::markdown(*meeting, locale);

    // Then
    const QString expected = u"# Hiring: Ada\n"
                             "_Interview \u00B7 %1 \u00B7 1:02:05_\n"
                             "\n"
                             "## Summary\n"
                             "Ada builds tools. She leads a team.\n"
                             "\n"
                             "## Highlighted quotes\n"
                             "> \u201CQuiet tools for small teams.\u201D \u2014 [01:10]\n"
                             "\n"
                             "> \u201CSmall is good.\u201D\n"
                             "\n"
                             "## Questions and answers\n"
                             "\n"
                             "### Opening\n"
                             "**Interviewee:** Thanks for having me.\n"
                             "\n"
                             "### 1. What do you build? [01:05]\n"
                             "**Interviewee:** Quiet tools for small teams.\n"
                             "\n"
                             "### 2. Anything else? [1:01:40]\n"
                             "_No answer_"_s.arg(InterviewExport::metaText(*meeting, locale).section(u" \u00B7 "_s, 0, 0));
    EXPECT_EQ(text, expected);
}

TEST(InterviewExport_Markdown, WithoutDocumentExchangesOrEndHasTitleAndDateOnly)
{
    // Given a meeting still recording, with nothing said yet
    auto meeting = interviewMeeting(u"Live"_s, false);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);

    // When
    const QString text = InterviewExport::markdown(*meeting, locale);

    // Then
    EXPECT_EQ(text, u"# Live\n_Interview \u00B7 "_s + InterviewExport::metaText(*meeting, locale) + u"_"_s);
    EXPECT_FALSE(InterviewExport::metaText(*meeting, locale).contains(u"\u00B7"_s));
}

TEST(InterviewExport_Markdown, AnUnreadableDocumentIsLeftOut)
{
    auto meeting = interviewMeeting();
    addExchanges(*meeting);
    meeting->interviewDocumentStorage = u"{\"summary\":[\"Hidden\"]}"_s;
    EXPECT_FALSE(InterviewExport::markdown(*meeting).contains(u"Hidden"_s));
    EXPECT_FALSE(InterviewExport::markdown(*meeting).contains(u"## Summary"_s));
}

TEST(InterviewExport_Markdown, WritesTheFileUnderTheBaseName)
{
    // Given
    QTemporaryDir folder;
    auto meeting = interviewMeeting(u"A/B"_s);
    addExchanges(*meeting);

    // When
    const auto path = InterviewExport::writeMarkdown(*meeting, folder.path());
    const auto missing = InterviewExport::writeMarkdown(*meeting, folder.filePath(u"no/such/folder"_s));

    // Then
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, folder.filePath(u"A-B \u2014 Interview.md"_s));
    QFile file(*path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), InterviewExport::markdown(*meeting));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, ExportFileError::Code::fileNotWritten);
}

// The PDF, read back.

TEST(InterviewExport_PDF, HoldsTheDocumentAndTheExchanges)
{
    // Given
    QTemporaryDir folder;
    auto meeting = interviewMeeting();
    addExchanges(*meeting);
    addDocument(*meeting);

    // When
    const auto path = InterviewExport::writePDF(*meeting, true, folder.filePath(u"made/here"_s));

    // Then
    ASSERT_TRUE(path) << message(path.error()).toStdString();
    EXPECT_EQ(*path, folder.filePath(u"made/here/Hiring- Ada \u2014 Interview.pdf"_s));
    const QString text = pdfText(*path).simplified();
    for (const QString& expected : {u"Interview"_s, u"Hiring: Ada"_s, u"Summary"_s, u"Ada builds tools. She leads a team."_s,
                                    u"Highlighted quotes"_s, u"\u201CQuiet tools for small teams.\u201D"_s, u"01:10"_s,
                                    u"Questions and answers"_s, u"Opening"_s, u"1. What do you build?"_s,
                                    u"2. Anything else?"_s, u"1:01:40"_s, u"No answer"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in " << text.toStdString();
    // The meta line's font gives its colons no text, so only the digits of the length read back.
    EXPECT_TRUE(text.contains(u"1:02:05"_s) || text.contains(u"1 02 05"_s)) << text.toStdString();
    EXPECT_LT(text.indexOf(u"Summary"_s), text.indexOf(u"Questions and answers"_s));
    EXPECT_EQ(title(*path), u"Hiring: Ada"_s);
    EXPECT_EQ(firstPageSize(*path), QSizeF(612, 792));
}

TEST(InterviewExport_PDF, LongAnswersFlowOverPagesAndA4IsItsOwnSize)
{
    // Given forty long answers
    QTemporaryDir folder;
    auto meeting = interviewMeeting();
    for (int i = 0; i < 40; ++i) {
        addLine(*meeting, 1, u"Question %1?"_s.arg(i), i * 60);
        addLine(*meeting, 2, QStringList(60, u"word"_s).join(u' ') + u" end%1."_s.arg(i), i * 60 + 5);
    }

    // When
    const auto path = InterviewExport::writePDF(*meeting, false, folder.path());

    // Then
    ASSERT_TRUE(path);
    int pages = 0;
    const QString text = pdfText(*path, &pages);
    EXPECT_GT(pages, 2);
    EXPECT_NEAR(firstPageSize(*path).width(), 595.2, 1.0);
    EXPECT_NEAR(firstPageSize(*path).height(), 841.8, 1.0);
    EXPECT_TRUE(text.contains(u"40. Question 39?"_s));
    EXPECT_TRUE(text.contains(u"end39."_s));
    EXPECT_FALSE(text.contains(u"Summary"_s));
}

TEST(InterviewExport_PDF, NothingToExportWithoutExchangesAndAFailureWhenTheFileCannotBeWritten)
{
    // Given
    QTemporaryDir folder;
    auto empty = interviewMeeting();
    auto meeting = interviewMeeting();
    addExchanges(*meeting);
    QFile blocker(folder.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // When
    const auto nothing = InterviewExport::writePDF(*empty, true, folder.path());
    const auto blocked = InterviewExport::writePDF(*meeting, true, folder.filePath(u"file/inside"_s));

    // Then
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error(), ExportError::nothingToExport());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files) == QStringList{u"file"_s});
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().code, ExportError::Code::renderFailed);
}

} // namespace
} // namespace tessaro
