#include "export/MeetingPDF.h"

#include "designsystem/pdf/PDFTextStyle.h"
#include "export/tests/ExportFixtures.h"
#include "export/tests/MeetingExportFixtures.h"

#include "store/Meeting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace tessaro::testing {
namespace {

using MeetingExport::PaperSize;

/// The pages of a written PDF as poppler reads them: sizes and texts.
struct PDFPages {
    QList<QSizeF> sizes;
    QStringList texts;

    /// Every page's text joined, line breaks as spaces.
    QString all() const { return texts.join(u' ').simplified(); }
};

void quietPoppler(const std::string&, void*) {}

std::unique_ptr<poppler::document> openPDF(const QString& path)
{
    poppler::set_debug_error_function(quietPoppler, nullptr);
    return std::unique_ptr<poppler::document>(poppler::document::load_from_file(QFile::encodeName(path).toStdString()));
}

PDFPages readPages(const QString& path)
{
    PDFPages pages;
    const auto document = openPDF(path);
    if (!document)
        return pages;
    for (int index = 0; index < document->pages(); ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        const poppler::rectf box = page->page_rect(poppler::media_box);
        pages.sizes.append(QSizeF(box.width(), box.height()));
        const poppler::byte_array utf8 = page->text().to_utf8();
        pages.texts.append(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).simplified());
    }
    return pages;
}

/// Text as compared here: poppler reads the raised colon between digits and the em dash of the
/// interface font as nothing, so both count as a space.
QString comparable(QString text)
{
    text.replace(u':', u' ');
    text.replace(QChar(0x2014), u' ');
    return text.simplified();
}

/// Checks that each of `needles` occurs in `text` after the one before it.
void expectInOrder(const QString& text, const QStringList& needles)
{
    const QString haystack = comparable(text);
    qsizetype from = 0;
    for (const QString& needle : needles) {
        SCOPED_TRACE(needle.toStdString());
        const QString wanted = comparable(needle);
        const qsizetype found = haystack.indexOf(wanted, from);
        EXPECT_GE(found, 0) << "after: " << haystack.mid(from, 80).toStdString();
        if (found >= 0)
            from = found + wanted.size();
    }
}

class MeetingPDFTest : public UsEnglishWriterTest {
protected:
    QString exportMeeting(const Meeting& meeting, bool includeTranscript = true,
                          const MeetingTranslation* translation = nullptr, PaperSize paper = PaperSize::letter)
    {
        const auto written = MeetingExport::writeMeetingPDF(MeetingExportSnapshot::fromMeeting(meeting),
                                                            m_folder.path(), paper, includeTranscript, translation);
        EXPECT_TRUE(written.has_value());
        return written.value_or(QString());
    }

    static std::shared_ptr<Meeting> titleOnly()
    {
        return std::make_shared<Meeting>(QUuid::createUuid(), u"Empty"_s,
                                         QDateTime(QDate(2026, 3, 4), QTime(8, 0), QTimeZone::utc()), std::nullopt,
                                         MeetingMode::inPerson, MeetingStatus::ready, std::nullopt, std::nullopt,
                                         std::nullopt, false);
    }

    TimeZoneGuard m_zone{"Europe/Madrid"};
    QTemporaryDir m_folder;
};

TEST_F(MeetingPDFTest, MeetingPDF_SectionsInOrderThenTheAppendixOnItsOwnPage)
{
    const auto meeting = deliverablesMeeting();
    const QString path = exportMeeting(*meeting);
    const PDFPages pages = readPages(path);
    ASSERT_GE(pages.texts.size(), 2);

    expectInOrder(pages.all(), {u"Launch review: Q3/web?"_s, u"March 4, 2026 at 9:00 AM"_s,
                                u"1:02:05 · Video call · Video call · Work"_s, u"Ana · Luis"_s,
                                u"Processed in Cloud AI and on device"_s, u"Summary"_s, u"The launch moves to July."_s,
                                u"Key ideas"_s, u"Resources mentioned"_s, u"Decisions"_s, u"Ship in July"_s,
                                u"Ana — The supplier needs June"_s, u"Action items"_s, u"Send the offer"_s,
                                u"Ana · Jan 5, 2026 · High"_s, u"Book the room"_s, u"Low"_s, u"Open questions"_s,
                                u"Risks and open issues"_s, u"Follow-ups"_s,
                                u"Next review · Luis · Mar 11, 2026, 9:30 AM"_s,
                                u"Contract deadline · Mar 20, 2026"_s, u"Timeline"_s, u"01:05 Opening"_s,
                                u"00:30 Launch date"_s, u"July works for everyone It unblocks the press kit"_s,
                                u"10:00 Budget"_s, u"11:40 Ask finance"_s, u"13:20 Task"_s, u"Topics"_s, u"Budget"_s,
                                u"Press"_s, u"Other business"_s, u"Notes"_s, u"Book the room."_s});
    const QString all = pages.all();
    // The empty insight section, the automatic moment and the calendar's attendees are left out;
    // with a timeline there is no separate list of marked moments.
    EXPECT_FALSE(all.contains(u"To apply"_s));
    EXPECT_FALSE(all.contains(u"Automatic"_s));
    EXPECT_FALSE(all.contains(u"Calendar Guest"_s));
    EXPECT_FALSE(all.contains(u"Marked moments"_s));
    // The summary bullet's leading time is kept with its text.
    EXPECT_TRUE(all.contains(u"[00:12] Budget approved [late]"_s));

    // The appendix starts a page of its own, and no body text follows it.
    qsizetype appendix = -1;
    for (qsizetype page = 0; page < pages.texts.size(); ++page) {
        if (pages.texts[page].startsWith(u"Appendix Transcript"_s))
            appendix = page;
    }
    ASSERT_GT(appendix, 0);
    EXPECT_FALSE(pages.texts[appendix - 1].contains(u"Welcome everyone."_s));
}

TEST_F(MeetingPDFTest, MeetingPDF_AppendixGroupsSpeakersWithStoredTranslations)
{
    const auto meeting = deliverablesMeeting();
    const PDFPages pages = readPages(exportMeeting(*meeting));
    const QString appendix = pages.texts.last();
    // Ana speaks twice within 90 s (one paragraph), again after the span without her name, then
    // Speaker 2, the user (index 3) and Ana once more much later. A blank line adds nothing.
    expectInOrder(appendix, {u"00:02 Ana Welcome everyone. Budget first. Bienvenidos."_s,
                             u"01:35 Then the press. Luego la prensa."_s, u"01:40 Speaker 2 I agree."_s,
                             u"01:50 You Me too."_s, u"1:01:40 Ana Back to budget."_s});
    EXPECT_FALSE(appendix.contains(u"Ignorado"_s));
}

TEST_F(MeetingPDFTest, MeetingPDF_SpanishTranslationWritesSpanishLabelsAndTexts)
{
    const auto meeting = deliverablesMeeting();
    const MeetingTranslation spanish = spanishTranslation(*meeting);
    const QString path = exportMeeting(*meeting, true, &spanish);
    EXPECT_TRUE(path.endsWith(u" (es).pdf"_s)) << path.toStdString();
    // The file keeps the stored title.
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(u"Launch review- Q3-web-"_s));

    const QString all = readPages(path).all();
    expectInOrder(all, {u"Revisión del lanzamiento"_s, u"4 de marzo de 2026, 9:00"_s, u"Videollamada"_s,
                        u"Procesado con IA en la nube y en el dispositivo"_s, u"Resumen"_s,
                        u"El lanzamiento pasa a julio."_s, u"Ideas clave"_s, u"Lanzar primero"_s, u"Para aplicar"_s,
                        u"Decisiones"_s, u"Lanzar en julio"_s, u"Keep the price"_s, u"Tareas"_s,
                        u"Enviar la oferta"_s, u"Alta"_s, u"Preguntas abiertas"_s, u"¿Quién firma el contrato?"_s,
                        u"Seguimientos"_s, u"Próxima revisión"_s, u"Cronología"_s, u"Fecha de lanzamiento"_s,
                        u"Julio va bien"_s, u"Presupuesto"_s, u"Cifras del T3"_s, u"Preguntar a finanzas"_s,
                        u"Tarea"_s, u"Temas"_s, u"120k aprobados"_s, u"Notas"_s, u"Apéndice"_s,
                        u"Transcripción"_s, u"Bienvenidos a todos."_s, u"Hablante 2"_s, u"Tú"_s});
    // Risks are empty in the translation, resources too; the stored transcript translation is
    // not printed under a translated transcript.
    EXPECT_FALSE(all.contains(u"Riesgos"_s));
    EXPECT_FALSE(all.contains(u"Supplier delay"_s));
    EXPECT_FALSE(all.contains(u"Luego la prensa."_s));
    EXPECT_FALSE(all.contains(u"Summary"_s));
}

TEST_F(MeetingPDFTest, MeetingPDF_WithoutTimelineListsMarkedMomentsButNotAutomaticOnes)
{
    auto meeting = deliverablesMeeting();
    meeting->timelineStorage.assign({});
    const QString all = readPages(exportMeeting(*meeting, false)).all();
    expectInOrder(all, {u"Marked moments"_s, u"00:30 Launch date"_s, u"11:40 Ask finance"_s, u"13:20 Task"_s,
                        u"Topics"_s});
    EXPECT_FALSE(all.contains(u"Timeline"_s));
    EXPECT_FALSE(all.contains(u"Automatic"_s));
    EXPECT_FALSE(all.contains(u"Appendix"_s));
}

TEST_F(MeetingPDFTest, MeetingPDF_NothingToExportWritesNoFile)
{
    const auto written = MeetingExport::writeMeetingPDF(MeetingExportSnapshot::fromMeeting(*titleOnly()),
                                                        m_folder.path(), PaperSize::a4, true, nullptr);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error(), ExportError::nothingToExport());
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

TEST_F(MeetingPDFTest, MeetingPDF_TranscriptOnlyMeetingHasFrontMatterAndAppendix)
{
    auto meeting = titleOnly();
    meeting->segmentsStorage.append(
        std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello."_s, 1, 2, Speaker::me, 0, false));
    const PDFPages pages = readPages(exportMeeting(*meeting));
    ASSERT_EQ(pages.texts.size(), 2);
    EXPECT_FALSE(pages.all().contains(u"Summary"_s));
    EXPECT_FALSE(pages.all().contains(u"Processed"_s));
    EXPECT_TRUE(pages.texts[1].startsWith(u"Appendix Transcript 00:01 You Hello."_s));
}

TEST_F(MeetingPDFTest, MeetingPDF_FrontMatterFacts)
{
    struct Case {
        const char* name;
        std::function<void(Meeting&)> change;
        QStringList shown;
        QStringList hidden;
    };
    const auto withCalendar = [](Meeting& meeting, std::optional<QString> platform) {
        meeting.calendarRef.set(std::make_shared<CalendarEventRef>(QUuid::createUuid(), u"event"_s, std::nullopt,
                                                                   QStringList{u"Eva"_s, u"Iker"_s}, platform));
    };
    const Case cases[] = {
        {"an open meeting in person without model or summary",
         [](Meeting&) {},
         {u"March 4, 2026 at 9:00 AM In person"_s},
         {u"Processed"_s, u"00:00"_s}},
        {"the attendees when there are no minutes, and a known platform",
         [&](Meeting& meeting) {
             meeting.mode = MeetingMode::videoCall;
             withCalendar(meeting, u"googleMeet"_s);
         },
         {u"Video call · Google Meet"_s, u"Eva · Iker"_s},
         {u"Processed"_s}},
        {"an unknown platform adds nothing; the cloud model shows its badge",
         [&](Meeting& meeting) {
             meeting.endedAt = meeting.startedAt.addSecs(59);
             meeting.aiModelRaw = u"privateCloudCompute"_s;
             withCalendar(meeting, u"webex"_s);
         },
         {u"00:59 · In person"_s, u"Processed in Cloud AI"_s},
         {u"webex"_s, u"on device"_s}},
        {"a summary without a model counts as processed on device",
         [](Meeting& meeting) {
             meeting.aiModelRaw = u"unknown"_s;
             meeting.summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Short."_s, QStringList{}, false));
         },
         {u"In person"_s, u"Processed on device"_s, u"Summary Short."_s},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto meeting = titleOnly();
        meeting->segmentsStorage.append(
            std::make_shared<TranscriptSegment>(QUuid::createUuid(), u"Hello."_s, 1, 2, Speaker::me, 0, false));
        c.change(*meeting);
        const QString all = readPages(exportMeeting(*meeting, false)).all();
        expectInOrder(all, c.shown);
        for (const QString& text : c.hidden)
            EXPECT_FALSE(all.contains(text)) << text.toStdString();
    }
}

TEST_F(MeetingPDFTest, MeetingPDF_PaperSizesAndNoAppendixWithoutTranscript)
{
    const auto meeting = deliverablesMeeting();
    meeting->segmentsStorage.assign({});
    const PDFPages letter = readPages(exportMeeting(*meeting, true, nullptr, PaperSize::letter));
    ASSERT_FALSE(letter.sizes.isEmpty());
    EXPECT_EQ(letter.sizes.first(), QSizeF(612, 792));
    EXPECT_FALSE(letter.all().contains(u"Appendix"_s));
    const PDFPages a4 = readPages(exportMeeting(*meeting, true, nullptr, PaperSize::a4));
    ASSERT_FALSE(a4.sizes.isEmpty());
    EXPECT_NEAR(a4.sizes.first().width(), 595.2, 0.5);
    EXPECT_NEAR(a4.sizes.first().height(), 841.8, 0.5);
}

TEST_F(MeetingPDFTest, MeetingPDF_FileNames)
{
    auto snapshot = MeetingExportSnapshot::fromMeeting(*deliverablesMeeting());
    MeetingTranslation spanish;
    spanish.targetLanguage = u"es_ES"_s;
    MeetingTranslation brazilian;
    brazilian.targetLanguage = u"pt-BR"_s;
    struct Case {
        QString title;
        const MeetingTranslation* translation;
        QString expected;
    };
    const Case cases[] = {
        {u"Launch review: Q3/web?"_s, nullptr, u"Launch review- Q3-web- — Mar 4, 2026.pdf"_s},
        {u"a\\b%c*d|e\"f<g>h"_s, nullptr, u"a-b-c-d-e-f-g-h — Mar 4, 2026.pdf"_s},
        {u"Plan"_s, &spanish, u"Plan — Mar 4, 2026 (es).pdf"_s},
        {u"Plan"_s, &brazilian, u"Plan — Mar 4, 2026 (pt).pdf"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        snapshot.title = c.title;
        EXPECT_EQ(MeetingExport::pdfFileName(snapshot, c.translation, usEnglish()), c.expected);
    }
}

TEST_F(MeetingPDFTest, MeetingPDF_UnwritableFolderFailsToRender)
{
    // A folder that cannot be made: its parent is a file.
    QFile blocker(m_folder.filePath(u"file"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto written = MeetingExport::writeMeetingPDF(MeetingExportSnapshot::fromMeeting(*deliverablesMeeting()),
                                                        blocker.fileName() + u"/sub"_s, PaperSize::letter, true,
                                                        nullptr);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().code, ExportError::Code::renderFailed);
}

TEST_F(MeetingPDFTest, MeetingPDF_RendersFromASnapshotOnAWorkerThread)
{
    const auto meeting = deliverablesMeeting();
    const MeetingTranslation spanish = spanishTranslation(*meeting);
    const MeetingExportSnapshot snapshot = MeetingExportSnapshot::fromMeeting(*meeting);
    std::expected<QString, ExportError> written = std::unexpected(ExportError::renderFailed(u"not run"_s));
    std::thread worker([&] {
        written = MeetingExport::writeMeetingPDF(snapshot, m_folder.path(), PaperSize::a4, true, &spanish);
    });
    worker.join();
    ASSERT_TRUE(written.has_value());
    const QString all = readPages(*written).all();
    EXPECT_TRUE(all.contains(u"Tareas"_s));
    EXPECT_TRUE(all.contains(u"Bienvenidos a todos."_s));
}

TEST_F(MeetingPDFTest, MeetingPDF_FirstAndAppendixPages_Screenshots)
{
    const QString path = exportMeeting(*deliverablesMeeting());
    const auto document = openPDF(path);
    ASSERT_TRUE(document);
    ASSERT_GE(document->pages(), 2);
    const auto rendered = [&document](int index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        poppler::page_renderer renderer;
        renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
        renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
        const poppler::image image = renderer.render_page(page.get(), 144, 144);
        EXPECT_TRUE(image.is_valid());
        EXPECT_EQ(image.format(), poppler::image::format_argb32);
        return QImage(reinterpret_cast<const uchar*>(image.const_data()), image.width(), image.height(),
                      image.bytes_per_row(), QImage::Format_ARGB32)
            .copy();
    };
    const QImage first = rendered(0);
    const QImage appendix = rendered(document->pages() - 1);
    // The summary panel's fill shows on the first page.
    const QRgb panel = pdfColor(ColorToken::background).rgb();
    int panelPixels = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            panelPixels += (first.pixel(x, y) | 0xFF000000u) == panel ? 1 : 0;
    }
    EXPECT_GT(panelPixels, 1000);
    EXPECT_TRUE(readPages(path).texts.constLast().contains(u"Transcript"_s));
    const QString folder = QStringLiteral(TESSARO_EXPORT_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(first.save(folder + u"/meeting-pdf-first-page.png"_s));
    EXPECT_TRUE(appendix.save(folder + u"/meeting-pdf-appendix-page.png"_s));
}

} // namespace
} // namespace tessaro::testing
