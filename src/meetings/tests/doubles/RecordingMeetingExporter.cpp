#include "meetings/tests/doubles/RecordingMeetingExporter.h"

#include "store/Meeting.h"
#include "store/MeetingTranslation.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace tessaro {

namespace {

std::expected<QString, MeetingExportError> writeFile(const QString& folder, const QString& name, const QString& text)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(MeetingExportError{u"Could not write the test file."_s});
    file.write(text.toUtf8());
    return path;
}

} // namespace

QCoro::Task<MeetingExportService::Written> RecordingMeetingExporter::writePDF(const Meeting& meeting, bool letter,
                                                                              bool includeTranscript,
                                                                              const MeetingTranslation* translation,
                                                                              QString folder)
{
    requests.push_back({Format::pdf, letter, includeTranscript, translation ? translation->targetLanguage : QString()});
    if (!pdfFailure.isEmpty())
        co_return std::unexpected(MeetingExportError{pdfFailure});
    co_return writeFile(folder, meeting.title + u".pdf"_s, letter ? u"letter"_s : u"a4"_s);
}

MeetingExportService::Written RecordingMeetingExporter::writeDocument(const Meeting& meeting, Format format,
                                                                      bool includeTranscript, const QString& folder)
{
    requests.push_back({format, false, includeTranscript, {}});
    return writeFile(folder, meeting.title + (format == Format::word ? u".docx"_s : u".md"_s), u"document"_s);
}

QCoro::Task<MeetingExportService::Written> RecordingMeetingExporter::writeInterview(const Meeting& meeting,
                                                                                    Format format, bool letter,
                                                                                    QString folder)
{
    requests.push_back({format, letter, false, {}});
    co_return writeFile(folder, meeting.title + u" interview"_s + (format == Format::interviewPDF ? u".pdf"_s : u".md"_s),
                     u"interview"_s);
}

QString RecordingMeetingExporter::plainText(const Meeting& meeting, bool includeTranscript,
                                           const MeetingTranslation* translation) const
{
    const QString title = translation ? translation->meetingTitle : meeting.title;
    return u"# "_s + title + (includeTranscript ? u"\n## Transcript"_s : QString());
}

} // namespace tessaro
