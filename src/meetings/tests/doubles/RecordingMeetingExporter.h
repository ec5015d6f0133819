#pragma once

#include "meetings/MeetingExportService.h"

#include <set>
#include <vector>

namespace tessaro {

/// Writes small stand-in files for the formats it is told to support and remembers each request.
class RecordingMeetingExporter final : public MeetingExportService {
public:
    struct Request {
        Format format;
        bool letter = false;
        bool includeTranscript = false;
    };

    std::set<Format> formats;
    /// Fails every PDF with this message when not empty.
    QString pdfFailure;
    std::vector<Request> requests;

    bool supports(Format format) const override { return formats.contains(format); }
    std::expected<QString, MeetingExportError> writePDF(const Meeting& meeting, bool letter, bool includeTranscript,
                                                        const QString& folder) override;
    std::expected<QString, MeetingExportError> writeDocument(const Meeting& meeting, Format format,
                                                             bool includeTranscript, const QString& folder) override;
    std::expected<QString, MeetingExportError> writeInterview(const Meeting& meeting, Format format, bool letter,
                                                              const QString& folder) override;
    QString plainText(const Meeting& meeting, bool includeTranscript) const override;
};

/// Takes every draft it is given, or refuses them all.
class RecordingMailDraftOpener final : public MailDraftOpener {
public:
    struct Draft {
        QString subject;
        QString body;
        QStringList recipients;
        QStringList attachments;
    };
    bool accepts = true;
    std::vector<Draft> drafts;

    bool openDraft(const QString& subject, const QString& body, const QStringList& recipients,
                   const QStringList& attachments) override
    {
        drafts.push_back({subject, body, recipients, attachments});
        return accepts;
    }
};

} // namespace tessaro
