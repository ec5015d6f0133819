#pragma once

#include <QString>
#include <QStringList>

#include <expected>

namespace tessaro {

class Meeting;

/// Why an export could not be written; `message` is what users see ("There is no content to
/// export yet.").
struct MeetingExportError {
    QString message;
};

/// The documents a meeting is exported as. Each writer puts its file into the folder it is given
/// and returns the file's path; a format the service does not write is not offered.
class MeetingExportService {
public:
    enum class Format { pdf, word, markdown, interviewPDF, interviewMarkdown, plainText };

    virtual ~MeetingExportService() = default;

    virtual bool supports(Format format) const = 0;

    /// The minutes as a PDF on letter or A4 pages, with or without the transcript.
    virtual std::expected<QString, MeetingExportError> writePDF(const Meeting& meeting, bool letter,
                                                                bool includeTranscript, const QString& folder) = 0;
    /// The minutes as a Word or Markdown document.
    virtual std::expected<QString, MeetingExportError> writeDocument(const Meeting& meeting, Format format,
                                                                     bool includeTranscript, const QString& folder) = 0;
    /// The interview document of an interview, as a PDF or Markdown.
    virtual std::expected<QString, MeetingExportError> writeInterview(const Meeting& meeting, Format format,
                                                                      bool letter, const QString& folder) = 0;
    /// The minutes as plain text, with the transcript when asked for.
    virtual QString plainText(const Meeting& meeting, bool includeTranscript) const = 0;
};

} // namespace tessaro
