#include "app/MeetingDocumentExports.h"

#include "export/InterviewExport.h"
#include "export/MeetingExportSnapshot.h"
#include "export/MeetingMarkdown.h"
#include "export/MeetingPDF.h"
#include "export/MinutesExport.h"
#include "store/MeetingTranslation.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace tessaro {

namespace {

std::expected<QString, ExportError> drawPDF(const MeetingExportSnapshot& snapshot,
                                            const std::optional<MeetingTranslation>& translation, const QString& folder,
                                            MeetingExport::PaperSize paper, bool includeTranscript)
{
    return MeetingExport::writeMeetingPDF(snapshot, folder, paper, includeTranscript,
                                          translation ? &*translation : nullptr);
}

} // namespace

bool MeetingDocumentExports::supports(Format format) const
{
    switch (format) {
    case Format::pdf:
    case Format::word:
    case Format::markdown:
    case Format::plainText:
    case Format::interviewPDF:
    case Format::interviewMarkdown:
        return true;
    }
    return false;
}

QCoro::Task<MeetingExportService::Written> MeetingDocumentExports::writePDF(const Meeting& meeting, bool letter,
                                                                            bool includeTranscript,
                                                                            const MeetingTranslation* translation,
                                                                            QString folder)
{
    // Everything the drawing reads is copied here, before the first suspension. (Plain statements:
    // GCC 12 miscompiles a conditional copy made inside the awaited expression.)
    MeetingExportSnapshot snapshot = MeetingExportSnapshot::fromMeeting(meeting);
    std::optional<MeetingTranslation> translated;
    if (translation)
        translated = *translation;
    const auto paper = letter ? MeetingExport::PaperSize::letter : MeetingExport::PaperSize::a4;
    const auto written = co_await QtConcurrent::run(drawPDF, std::move(snapshot), std::move(translated), folder, paper,
                                                    includeTranscript);
    if (!written)
        co_return std::unexpected(MeetingExportError{message(written.error())});
    co_return *written;
}

MeetingExportService::Written MeetingDocumentExports::writeDocument(const Meeting& meeting, Format format,
                                                                    bool includeTranscript, const QString& folder)
{
    const auto files = MinutesExport::writeDOCX(MinutesDocument::fromMeeting(meeting, includeTranscript), folder);
    if (!files)
        return std::unexpected(MeetingExportError{message(files.error())});
    return format == Format::word ? files->wordPath : files->markdownPath;
}

QCoro::Task<MeetingExportService::Written> MeetingDocumentExports::writeInterview(const Meeting& meeting,
                                                                                  Format format, bool letter,
                                                                                  QString folder)
{
    // An interview document is a few pages: drawn here, without a worker.
    if (format == Format::interviewPDF) {
        const auto written = InterviewExport::writePDF(meeting, letter, folder);
        if (!written)
            co_return std::unexpected(MeetingExportError{message(written.error())});
        co_return *written;
    }
    const auto written = InterviewExport::writeMarkdown(meeting, folder);
    if (!written)
        co_return std::unexpected(MeetingExportError{message(written.error())});
    co_return *written;
}

QString MeetingDocumentExports::plainText(const Meeting& meeting, bool includeTranscript,
                                          const MeetingTranslation* translation) const
{
    return MeetingExport::markdown(meeting, includeTranscript, translation);
}

} // namespace tessaro
