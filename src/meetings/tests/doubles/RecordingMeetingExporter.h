#pragma once

#include "meetings/MeetingExportService.h"
#include "platform/EmailService.h"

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
        QString translationLanguage; ///< the target language of the translation given; empty without
    };

    std::set<Format> formats;
    /// Fails every PDF with this message when not empty.
    QString pdfFailure;
    std::vector<Request> requests;

    bool supports(Format format) const override { return formats.contains(format); }
    QCoro::Task<Written> writePDF(const Meeting& meeting, bool letter, bool includeTranscript,
                                  const MeetingTranslation* translation, QString folder) override;
    Written writeDocument(const Meeting& meeting, Format format, bool includeTranscript,
                          const QString& folder) override;
    QCoro::Task<Written> writeInterview(const Meeting& meeting, Format format, bool letter, QString folder) override;
    QString plainText(const Meeting& meeting, bool includeTranscript,
                      const MeetingTranslation* translation) const override;
};

/// Takes every message it is given, or refuses them all as a desktop without a mail program would.
class RecordingEmailService final : public EmailService {
public:
    struct Draft {
        QString subject;
        QString body;
        QStringList recipients;
        QStringList attachments;
    };
    bool accepts = true;
    std::vector<Draft> drafts;

    std::expected<void, EmailError> compose(const QStringList& recipients, const QString& subject, const QString& body,
                                            const QStringList& attachments) override
    {
        drafts.push_back({subject, body, recipients, attachments});
        if (!accepts)
            return std::unexpected(EmailError::noMailClient);
        return {};
    }
};

} // namespace tessaro
