#include "meetings/view/MeetingExportMenu.h"

#include "meetings/view/MeetingDeliverableTabs.h"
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

const QString pageSizeKey = u"pdfPageSize"_s;

QString nameFilter(MeetingExportService::Format format)
{
    using Format = MeetingExportService::Format;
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

bool MeetingExportMenu::begin()
{
    if (m_busy || !m_exporter)
        return false;
    if (!m_folder.isValid()) {
        m_screen.reportActionError(tr("The export folder could not be created."));
        return false;
    }
    m_busy = true;
    Q_EMIT busyChanged();
    return true;
}

void MeetingExportMenu::finish()
{
    m_busy = false;
    Q_EMIT busyChanged();
}

const MeetingTranslation* MeetingExportMenu::shownTranslation() const
{
    return m_screen.deliverables()->translation();
}

void MeetingExportMenu::exportAs(const QString& format)
{
    struct Choice {
        QString name;
        bool shown;
        Format kind;
        bool includeTranscript;
    };
    const Choice choices[] = {
        {u"pdf"_s, pdfShown(), Format::pdf, true},
        {u"pdfWithoutTranscript"_s, pdfWithoutTranscriptShown(), Format::pdf, false},
        {u"word"_s, wordShown(), Format::word, m_includeTranscriptInText},
        {u"markdown"_s, markdownShown(), Format::markdown, m_includeTranscriptInText},
        {u"interviewPDF"_s, interviewPDFShown(), Format::interviewPDF, false},
        {u"interviewMarkdown"_s, interviewMarkdownShown(), Format::interviewMarkdown, false},
    };
    for (const Choice& choice : choices) {
        if (choice.name == format && choice.shown && begin()) {
            runExport(this, *m_exporter, m_screen.meeting(), choice.kind, choice.includeTranscript, letter(),
                      m_folder.path());
            return;
        }
    }
}

QCoro::Task<> MeetingExportMenu::runExport(QPointer<MeetingExportMenu> self, MeetingExportService& exporter,
                                           std::shared_ptr<Meeting> meeting, Format kind, bool includeTranscript,
                                           bool letter, QString folder)
{
    Written written = std::unexpected(MeetingExportError{});
    switch (kind) {
    case Format::pdf:
        written = co_await exporter.writePDF(*meeting, letter, includeTranscript, self->shownTranslation(), folder);
        break;
    case Format::interviewPDF:
    case Format::interviewMarkdown:
        written = co_await exporter.writeInterview(*meeting, kind, letter, folder);
        break;
    case Format::word:
    case Format::markdown:
    case Format::plainText:
        written = exporter.writeDocument(*meeting, kind, includeTranscript, folder);
        break;
    }
    if (!self)
        co_return;
    self->finish();
    if (!written) {
        self->m_screen.reportActionError(written.error().message);
        co_return;
    }
    self->offerToSave(*written, kind);
}

void MeetingExportMenu::offerToSave(const QString& file, Format kind)
{
    m_pendingFile = file;
    // The documents folder when the user has one, else the home folder: never a folder that is not there.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    Q_EMIT saveRequested(QUrl::fromLocalFile(QDir(folder).filePath(QFileInfo(file).fileName())), nameFilter(kind));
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
    return supports(Format::plainText) ? m_exporter->plainText(meeting, false, shownTranslation()) : QString();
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
    if (emailShown() && begin())
        runEmail(this, *m_exporter, m_screen.meeting(), letter(), m_folder.path());
}

QCoro::Task<> MeetingExportMenu::runEmail(QPointer<MeetingExportMenu> self, MeetingExportService& exporter,
                                          std::shared_ptr<Meeting> meeting, bool letter, QString folder)
{
    const Written pdf = co_await exporter.writePDF(*meeting, letter, true, self->shownTranslation(), folder);
    if (!self)
        co_return;
    self->finish();
    if (!pdf) {
        self->m_screen.reportActionError(pdf.error().message);
        co_return;
    }
    // The documents are extras: without them the PDF goes alone.
    QStringList attachments{*pdf};
    for (const Format format : {Format::word, Format::markdown}) {
        if (!self->supports(format))
            continue;
        if (const auto document = exporter.writeDocument(*meeting, format, false, folder))
            attachments.append(*document);
    }
    self->compose(*pdf, attachments);
}

void MeetingExportMenu::compose(const QString& pdf, QStringList attachments)
{
    const auto composed = m_mail->compose(recipients(), emailSubject(), emailBody(), attachments);
    if (composed)
        return;
    qCWarning(logMeetingExport) << "exportación: ningún programa de correo aceptó el mensaje";
    if (m_reveal)
        m_reveal(pdf);
    m_screen.reportActionError(message(composed.error()));
}

void MeetingExportMenu::copyAsText()
{
    if (copyShown())
        m_copyText(m_exporter->plainText(*m_screen.meeting(), m_includeTranscriptInText, shownTranslation()));
}

} // namespace tessaro
