#include "meetings/view/MeetingExportMenu.h"

#include "meetings/view/MeetingDetailViewModel.h"
#include "recording/CallTitles.h"
#include "store/CalendarEventRef.h"
#include "store/Meeting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

Q_LOGGING_CATEGORY(logMeetingExport, "com.orvanta.tessaro.Meetings")

using Format = MeetingExportService::Format;

const QString pageSizeKey = u"pdfPageSize"_s;

QString nameFilter(Format format)
{
    switch (format) {
    case Format::pdf:
    case Format::interviewPDF:
        return MeetingExportMenu::tr("PDF document (*.pdf)");
    case Format::word:
        return MeetingExportMenu::tr("Word document (*.docx)");
    case Format::markdown:
    case Format::interviewMarkdown:
        return MeetingExportMenu::tr("Markdown document (*.md)");
    case Format::plainText:
        break;
    }
    return {};
}

} // namespace

MeetingExportMenu::MeetingExportMenu(MeetingDetailViewModel& screen, MeetingExportService* exporter,
                                     EmailService* mail, CopyText copyText, Reveal reveal, QObject* parent)
    : QObject(parent)
    , m_screen(screen)
    , m_exporter(exporter)
    , m_mail(mail)
    , m_copyText(std::move(copyText))
    , m_reveal(std::move(reveal))
    , m_folder(QDir::tempPath() + u"/tessaro-export-XXXXXX"_s)
{
    connect(&m_screen, &MeetingDetailViewModel::meetingUpdated, this, &MeetingExportMenu::itemsChanged);
}

QString MeetingExportMenu::defaultPageSize(const QLocale& locale)
{
    static const std::set<QString> letterRegions{u"US"_s, u"CA"_s, u"MX"_s, u"PH"_s, u"CL"_s,
                                                 u"CO"_s, u"VE"_s, u"CR"_s, u"GT"_s, u"PA"_s,
                                                 u"DO"_s, u"PR"_s, u"SV"_s, u"NI"_s, u"BZ"_s};
    if (locale.territory() == QLocale::AnyTerritory)
        return u"a4"_s;
    return letterRegions.contains(QLocale::territoryToCode(locale.territory())) ? u"letter"_s : u"a4"_s;
}

bool MeetingExportMenu::supports(Format format) const
{
    return m_exporter && m_exporter->supports(format);
}

bool MeetingExportMenu::pdfShown() const
{
    return supports(Format::pdf);
}

bool MeetingExportMenu::pdfWithoutTranscriptShown() const
{
    const Meeting& meeting = *m_screen.meeting();
    return pdfShown() && (meeting.summary || meeting.minutes) && !meeting.segments().empty();
}

bool MeetingExportMenu::wordShown() const
{
    return supports(Format::word);
}

bool MeetingExportMenu::markdownShown() const
{
    return supports(Format::markdown);
}

bool MeetingExportMenu::interviewPDFShown() const
{
    return m_screen.meeting()->isInterview && supports(Format::interviewPDF);
}

bool MeetingExportMenu::interviewMarkdownShown() const
{
    return m_screen.meeting()->isInterview && supports(Format::interviewMarkdown);
}

bool MeetingExportMenu::emailShown() const
{
    return m_mail && pdfShown();
}

bool MeetingExportMenu::copyShown() const
{
    return supports(Format::plainText) && m_copyText;
}

bool MeetingExportMenu::hasItems() const
{
    return pdfShown() || wordShown() || markdownShown() || interviewPDFShown() || interviewMarkdownShown() ||
           emailShown() || copyShown();
}

void MeetingExportMenu::setIncludeTranscriptInText(bool include)
{
    if (m_includeTranscriptInText == include)
        return;
    m_includeTranscriptInText = include;
    Q_EMIT includeTranscriptInTextChanged();
}

QString MeetingExportMenu::pageSize() const
{
    return QSettings().value(pageSizeKey, defaultPageSize(QLocale())).toString();
}

void MeetingExportMenu::setPageSize(const QString& size)
{
    if (size != u"a4"_s && size != u"letter"_s)
        return;
    if (pageSize() == size)
        return;
    QSettings().setValue(pageSizeKey, size);
    Q_EMIT pageSizeChanged();
}

void MeetingExportMenu::exportAs(const QString& format)
{
    if (!m_exporter)
        return;
    if (!m_folder.isValid()) {
        m_screen.reportActionError(tr("The export folder could not be created."));
        return;
    }
    const Meeting& meeting = *m_screen.meeting();
    std::expected<QString, MeetingExportError> written = std::unexpected(MeetingExportError{});
    Format kind = Format::pdf;
    if (format == u"pdf"_s && pdfShown()) {
        written = m_exporter->writePDF(meeting, letter(), true, m_folder.path());
    } else if (format == u"pdfWithoutTranscript"_s && pdfWithoutTranscriptShown()) {
        written = m_exporter->writePDF(meeting, letter(), false, m_folder.path());
    } else if (format == u"word"_s && wordShown()) {
        kind = Format::word;
        written = m_exporter->writeDocument(meeting, kind, m_includeTranscriptInText, m_folder.path());
    } else if (format == u"markdown"_s && markdownShown()) {
        kind = Format::markdown;
        written = m_exporter->writeDocument(meeting, kind, m_includeTranscriptInText, m_folder.path());
    } else if (format == u"interviewPDF"_s && interviewPDFShown()) {
        kind = Format::interviewPDF;
        written = m_exporter->writeInterview(meeting, kind, letter(), m_folder.path());
    } else if (format == u"interviewMarkdown"_s && interviewMarkdownShown()) {
        kind = Format::interviewMarkdown;
        written = m_exporter->writeInterview(meeting, kind, letter(), m_folder.path());
    } else {
        return;
    }
    if (!written) {
        m_screen.reportActionError(written.error().message);
        return;
    }
    m_pendingFile = *written;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    Q_EMIT saveRequested(QUrl::fromLocalFile(QDir(documents).filePath(QFileInfo(m_pendingFile).fileName())),
                         nameFilter(kind));
}

void MeetingExportMenu::saveExport(const QUrl& target)
{
    const QString source = std::exchange(m_pendingFile, QString());
    if (source.isEmpty() || !target.isLocalFile())
        return;
    const QString path = target.toLocalFile();
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(source).absoluteFilePath())
        return;
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qCWarning(logMeetingExport) << "exportación: no se pudo reemplazar el archivo elegido";
        //: %1 is the file the user chose
        m_screen.reportActionError(tr("The file “%1” could not be replaced.").arg(QFileInfo(path).fileName()));
        return;
    }
    if (!QFile::copy(source, path)) {
        qCWarning(logMeetingExport) << "exportación: no se pudo copiar el archivo exportado";
        //: %1 is the file the user chose
        m_screen.reportActionError(tr("The export could not be saved as “%1”.").arg(QFileInfo(path).fileName()));
        return;
    }
    if (m_reveal)
        m_reveal(path);
}

QString MeetingExportMenu::emailSubject() const
{
    const Meeting& meeting = *m_screen.meeting();
    //: The subject of the e-mail with a meeting's minutes; %1 is the title, %2 the date
    return tr("Minutes — %1 — %2").arg(meeting.title, abbreviatedDate(meeting.startedAt));
}

QString MeetingExportMenu::emailBody() const
{
    const Meeting& meeting = *m_screen.meeting();
    if (meeting.summary)
        return meeting.summary->tldr;
    return supports(Format::plainText) ? m_exporter->plainText(meeting, false) : QString();
}

QStringList MeetingExportMenu::recipients() const
{
    QStringList addresses;
    if (const auto& reference = m_screen.meeting()->calendarRef) {
        for (const QString& attendee : reference->attendees) {
            if (attendee.contains(u'@'))
                addresses.append(attendee);
        }
    }
    return addresses;
}

void MeetingExportMenu::sendByEmail()
{
    if (!emailShown())
        return;
    if (!m_folder.isValid()) {
        m_screen.reportActionError(tr("The export folder could not be created."));
        return;
    }
    const Meeting& meeting = *m_screen.meeting();
    const auto pdf = m_exporter->writePDF(meeting, letter(), true, m_folder.path());
    if (!pdf) {
        m_screen.reportActionError(pdf.error().message);
        return;
    }
    // The documents are extras: without them the PDF goes alone.
    QStringList attachments{*pdf};
    for (const Format format : {Format::word, Format::markdown}) {
        if (!supports(format))
            continue;
        if (const auto document = m_exporter->writeDocument(meeting, format, false, m_folder.path()))
            attachments.append(*document);
    }
    const auto composed = m_mail->compose(recipients(), emailSubject(), emailBody(), attachments);
    if (composed)
        return;
    qCWarning(logMeetingExport) << "exportación: ningún programa de correo aceptó el mensaje";
    if (m_reveal)
        m_reveal(*pdf);
    m_screen.reportActionError(message(composed.error()));
}

void MeetingExportMenu::copyAsText()
{
    if (copyShown())
        m_copyText(m_exporter->plainText(*m_screen.meeting(), m_includeTranscriptInText));
}

} // namespace tessaro
