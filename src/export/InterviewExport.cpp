#include "export/InterviewExport.h"

#include "designsystem/pdf/PDFPageRenderer.h"
#include "export/MinutesExport.h"
#include "export/internal/ExportLogging.h"
#include "store/ClockText.h"
#include "store/InterviewDocument.h"
#include "store/InterviewRoles.h"
#include "store/Meeting.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace tessaro::InterviewExport {

using namespace Qt::StringLiterals;

namespace {

QString label(const char* text)
{
    return QCoreApplication::translate("InterviewExport", text);
}

const QString separator = u" \u00B7 "_s;

/// Points kept free below a question: its first line and two more body lines.
double questionKeepTogether()
{
    return 2 * std::ceil(pdfLineHeight(pdfSystemFont(10.5)) + 2.5);
}

} // namespace

QString baseName(const Meeting& meeting)
{
    QString name = meeting.title + u" \u2014 "_s + label("Interview");
    for (QChar& c : name) {
        switch (c.unicode()) {
        case u'/':
        case u'\\':
        case u'?':
        case u'%':
        case u'*':
        case u'|':
        case u'"':
        case u'<':
        case u'>':
        case u':':
            c = u'-';
            break;
        default:
            break;
        }
    }
    return name;
}

QString metaText(const Meeting& meeting, const QLocale& locale)
{
    QStringList parts{MinutesExport::documentDateText(meeting.startedAt, locale)};
    if (const auto duration = meeting.duration())
        parts.append(clockText(*duration));
    return parts.join(separator);
}

QString markdown(const Meeting& meeting, const QLocale& locale)
{
    QStringList lines{u"# "_s + meeting.title, u"_"_s + label("Interview") + separator + metaText(meeting, locale) + u"_"_s,
                      QString()};
    if (const auto document = InterviewDocument::load(meeting)) {
        if (!document->summary.isEmpty())
            lines << u"## "_s + label("Summary") << document->summary.join(u' ') << QString();
        if (!document->quotes.empty()) {
            lines << u"## "_s + label("Highlighted quotes");
            for (const auto& quote : document->quotes) {
                QString line = u"> \u201C"_s + quote.text + u"\u201D"_s;
                if (quote.start)
                    line += u" \u2014 ["_s + clockText(*quote.start) + u"]"_s;
                lines << line << QString();
            }
        }
    }
    const auto exchanges = InterviewRoles::exchanges(meeting);
    if (!exchanges.empty()) {
        lines << u"## "_s + label("Questions and answers") << QString();
        int number = 0;
        for (const auto& exchange : exchanges) {
            if (exchange.question.isEmpty()) {
                lines << u"### "_s + label("Opening");
            } else {
                QString line = u"### %1. "_s.arg(++number) + exchange.question;
                if (exchange.questionStart)
                    line += u" ["_s + clockText(*exchange.questionStart) + u"]"_s;
                lines << line;
            }
            if (exchange.answer.isEmpty())
                lines << u"_"_s + label("No answer") + u"_"_s;
            else
                lines << u"**"_s + label("Interviewee") + u":** "_s + exchange.answer;
            lines << QString();
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

std::expected<QString, ExportFileError> writeMarkdown(const Meeting& meeting, const QString& directory)
{
    const QString path = QDir(directory).filePath(MinutesExport::exportFileName(baseName(meeting), u".md"_s));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(ExportFileError{ExportFileError::Code::fileNotWritten, file.errorString()});
    const QByteArray bytes = markdown(meeting).toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return std::unexpected(ExportFileError{ExportFileError::Code::fileNotWritten, reason});
    }
    return path;
}

std::expected<QString, ExportError> writePDF(const Meeting& meeting, bool letterSize, const QString& outputDirectory)
{
    const auto exchanges = InterviewRoles::exchanges(meeting);
    if (exchanges.empty())
        return std::unexpected(ExportError::nothingToExport());

    // A folder that cannot be made shows as a document that cannot be begun below.
    QDir().mkpath(outputDirectory);
    const QString path = QDir(outputDirectory).filePath(MinutesExport::exportFileName(baseName(meeting), u".pdf"_s));
    const QString writerFailure = u"QPdfWriter"_s;

    QPdfWriter writer(path);
    writer.setTitle(meeting.title);
    writer.setCreator(u"Velmora"_s);
    PDFPageRenderer renderer(writer, PDFPageRenderer::pageSize(letterSize));
    if (!renderer.isActive()) {
        qCWarning(lcExport, "No se pudo empezar el PDF de la entrevista");
        return std::unexpected(ExportError::renderFailed(writerFailure));
    }

    renderer.drawBrandHeader();
    renderer.moveDown(24);
    renderer.drawText({PDFBlock{PDFText::styled(label("Interview"), PDFTextStyle::eyebrow), 4},
                       PDFBlock{PDFText::styled(meeting.title, PDFTextStyle::title), 12}});
    renderer.drawCard(PDFListMarker::symbol(u"calendar"_s, ColorToken::textSecondary, 10),
                      {PDFBlock{PDFText::styled(metaText(meeting), PDFTextStyle::meta), 0}}, 0, 4);
    renderer.moveDown(16);
    renderer.drawDivider();

    if (const auto document = InterviewDocument::load(meeting)) {
        if (!document->summary.isEmpty()) {
            renderer.drawPanel(u"text.alignleft"_s, label("Summary"),
                               {PDFBlock{PDFText::styled(document->summary.join(u' '), PDFTextStyle::lead), 0}});
        }
        if (!document->quotes.empty()) {
            renderer.drawSectionTitle(u"quote.opening"_s, label("Highlighted quotes"), 24);
            for (const auto& quote : document->quotes) {
                QList<PDFBlock> blocks{
                    PDFBlock{PDFText::styled(u"\u201C"_s + quote.text + u"\u201D"_s, PDFTextStyle::emphasis), 0}};
                if (quote.start)
                    blocks.append(PDFBlock{PDFText::styled(clockText(*quote.start), PDFTextStyle::timestamp), 0});
                renderer.drawCard(PDFListMarker::symbol(u"quote.bubble"_s, ColorToken::accent, 10), blocks, 0, 8);
            }
        }
    }

    renderer.drawSectionTitle(u"questionmark.bubble"_s, label("Questions and answers"), 24);
    const double keepTogether = questionKeepTogether();
    int number = 0;
    for (const auto& exchange : exchanges) {
        PDFText question;
        if (exchange.question.isEmpty()) {
            question = PDFText::styled(label("Opening"), PDFTextStyle::subheading);
        } else {
            question = PDFText::styled(u"%1. "_s.arg(++number) + exchange.question, PDFTextStyle::subheading);
            if (exchange.questionStart) {
                question += PDFText::styled(u"  "_s, PDFTextStyle::subheading)
                    + PDFText::styled(clockText(*exchange.questionStart), PDFTextStyle::timestamp);
            }
        }
        const PDFText answer = exchange.answer.isEmpty()
            ? PDFText::styled(label("No answer"), PDFTextStyle::detail)
            : PDFText::styled(exchange.answer, PDFTextStyle::body);
        renderer.drawText({PDFBlock{question, 4}, PDFBlock{answer, 12}}, 0, keepTogether);
    }

    if (!renderer.finish()) {
        qCWarning(lcExport, "No se pudo terminar el PDF de la entrevista");
        return std::unexpected(ExportError::renderFailed(writerFailure));
    }
    return path;
}

} // namespace tessaro::InterviewExport
