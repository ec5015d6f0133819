#pragma once

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <expected>

namespace tessaro {

class Meeting;
struct MeetingTranslation;

/// Why an export could not be written; `message` is what users see ("There is no content to
/// export yet.").
struct MeetingExportError {
    QString message;
};

/// The documents a meeting is exported as. Each writer puts its file into the folder it is given
/// and returns the file's path; a format the service does not write is not offered. Called on the
/// GUI thread; the PDF writers read the meeting (and translation) before they first suspend and
/// draw elsewhere, so a long meeting does not hold up the window.
class MeetingExportService {
public:
    enum class Format { pdf, word, markdown, interviewPDF, interviewMarkdown, plainText };
    using Written = std::expected<QString, MeetingExportError>;

    virtual ~MeetingExportService() = default;

    virtual bool supports(Format format) const = 0;

    /// The meeting as a PDF on letter or A4 pages, with or without the transcript, in the
    /// translation's language when one is given.
    virtual QCoro::Task<Written> writePDF(const Meeting& meeting, bool letter, bool includeTranscript,
                                          const MeetingTranslation* translation, QString folder) = 0;
    /// The minutes as a Word or Markdown document.
    virtual Written writeDocument(const Meeting& meeting, Format format, bool includeTranscript,
                                  const QString& folder) = 0;
    /// The interview document of an interview, as a PDF or Markdown.
    virtual QCoro::Task<Written> writeInterview(const Meeting& meeting, Format format, bool letter, QString folder) = 0;
    /// The meeting as text to paste or mail, with the transcript when asked for, in the
    /// translation's language when one is given.
    virtual QString plainText(const Meeting& meeting, bool includeTranscript,
                              const MeetingTranslation* translation) const = 0;
};

} // namespace tessaro
