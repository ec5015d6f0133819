#pragma once

#include "meetings/MeetingExportService.h"

namespace tessaro {

/// The meeting screen's exports, written by the export module: the designed PDF, the Word
/// minutes with their Markdown twin, and the meeting as Markdown text to copy or mail.
class MeetingDocumentExports final : public MeetingExportService {
public:
    bool supports(Format format) const override;
    QCoro::Task<Written> writePDF(const Meeting& meeting, bool letter, bool includeTranscript,
                                  const MeetingTranslation* translation, QString folder) override;
    Written writeDocument(const Meeting& meeting, Format format, bool includeTranscript,
                          const QString& folder) override;
    QCoro::Task<Written> writeInterview(const Meeting& meeting, Format format, bool letter, QString folder) override;
    QString plainText(const Meeting& meeting, bool includeTranscript,
                      const MeetingTranslation* translation) const override;
};

} // namespace tessaro
